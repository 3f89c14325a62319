#!/usr/bin/env python3
"""The order of the system calls with which every program replaces its outputs (Linux, strace).

For each program, one normal run in a scratch folder is recorded, and:

  - every temporary file is flushed to the disk (fsync or fdatasync of its descriptor) before
    the first rename of the run, so that several outputs are all on the disk before any of
    them replaces its earlier file;
  - each temporary file is renamed over its output;
  - after the last rename, the folder is opened and flushed to the disk, so that the new
    names themselves are on it;
  - a file written in place (genea.res) is flushed to the disk before the program ends.

    durable_replacement_order.py --program ordena=PATH --program recodifica=PATH ...

Ends with 77 (skipped) where strace is missing.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hostile"))
import hostile_inputs as hostile  # noqa: E402  the programs' facts (program.json), inputs and keyboards

CALLS = "open,openat,creat,fsync,fdatasync,rename,renameat,renameat2,close"
CALL = re.compile(r"^(?:\d+\s+)?(\w+)\((.*)\)\s+=\s+(-?\d+)")


def quoted(arguments):
    return re.findall(r'"((?:[^"\\]|\\.)*)"', arguments)


def untraceable_checks_off():
    """The environment for a traced program: a sanitizer build's leak check cannot run under
    ptrace (the other tests run it on the same programs)."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return env


def record(program, binary, folder):
    source = hostile.PROGRAMS[program].first_input
    if source:
        with open(os.path.join(folder, source), "wb") as f:
            f.write(hostile.lines(hostile.sample(program)))
    for name in hostile.PROGRAMS[program].need("outputs"):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(hostile.EARLIER)
    log = os.path.join(folder, "..", os.path.basename(folder) + ".strace")
    done = subprocess.run(["strace", "-f", "-qq", "-e", "trace=" + CALLS, "-o", log, binary], cwd=folder,
                          input=hostile.PROGRAMS[program].writing_keys, capture_output=True, timeout=120,
                          env=untraceable_checks_off())
    with open(log) as f:
        calls = [(m.group(1), m.group(2), int(m.group(3))) for m in map(CALL.match, f) if m]
    os.remove(log)
    return done.returncode, calls


def check(program, calls):
    """The faults in the order of the calls, as text."""
    open_files = {}      # descriptor -> (name, is a folder)
    first_flush = {}     # name -> index of its first flush to the disk
    folder_flushes = []  # indexes of the flushes of a folder
    renames = []         # (index, temporary, output)
    for index, (name, arguments, result) in enumerate(calls):
        paths = quoted(arguments)
        descriptor = arguments.split(",")[0]
        if name in ("open", "openat", "creat") and result >= 0 and paths:
            open_files[result] = (paths[-1], "O_DIRECTORY" in arguments)
        elif name in ("fsync", "fdatasync") and result == 0 and int(descriptor) in open_files:
            target, is_folder = open_files[int(descriptor)]
            if is_folder:
                folder_flushes.append(index)
            first_flush.setdefault(target, index)
        elif name.startswith("rename") and result == 0 and len(paths) == 2:
            renames.append((index, paths[0], paths[1]))
        elif name == "close" and result == 0:
            open_files.pop(int(descriptor), None)

    faults = []
    in_place = not hostile.PROGRAMS[program].need("outputs_replaced_at_end")
    for output in hostile.PROGRAMS[program].need("outputs"):
        if in_place:
            if output not in first_flush:
                faults.append(f"{output} is never flushed to the disk")
            continue
        moved = [temporary for _, temporary, target in renames if target == output]
        if not moved:
            faults.append(f"{output}: no temporary file is renamed over it")
        elif moved[0] not in first_flush:
            faults.append(f"{output}: the temporary file {moved[0]} is never flushed to the disk")
        elif first_flush[moved[0]] > renames[0][0]:
            faults.append(f"{output}: {moved[0]} is flushed to the disk after the first rename of the run")
    if renames and not any(index > renames[-1][0] for index in folder_flushes):
        faults.append("the folder is not flushed to the disk after the last rename")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", default=[], metavar="NAME=PATH")
    args = parser.parse_args()
    if shutil.which("strace") is None:
        print("strace is missing (tools/install-deps.sh installs it): skipped")
        return 77
    failed = 0
    for program, binary in (item.split("=", 1) for item in args.program):
        if not hostile.PROGRAMS[program].need("outputs"):
            print(f"ok   {program} (it writes no output)")
            continue
        base = tempfile.mkdtemp(prefix="herd-durable-")
        folder = os.path.join(base, "run")
        os.mkdir(folder)
        try:
            status, calls = record(program, os.path.abspath(binary), folder)
        finally:
            shutil.rmtree(base, ignore_errors=True)
        faults = check(program, calls) if status == 0 else [f"exit status {status}"]
        if faults:
            failed += 1
            print(f"FAIL {program}")
            for fault in faults:
                print(f"     {fault}")
        else:
            print(f"ok   {program}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
