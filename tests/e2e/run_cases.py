#!/usr/bin/env python3
"""Runs one program on the end-to-end cases of a folder and compares every byte.

    run_cases.py --bin DIR --program NAME --cases DIR [--case NAME] [--runner CMD]
                 [--crlf-stdout] [--keep DIR]

Each case is a folder CASE/ holding input/ (the files in the working folder before
the run; may be absent), stdin.bin (the keyboard input; empty when absent), args
(the command-line arguments, one a line; none when absent) and
expected/ with status (the exit status), stdout.bin (the screen), files/ (every
file left in the working folder after the run) and, when present, unchecked (the
names, one a line, of files that must be left but whose bytes other tests check) and
stderr_holds (lines, each of which the error stream must hold somewhere).
Every input file is dated at one fixed time, so that no program finds one
older than another by the order of copying; the names in input_older (one a
line, when present) are dated a day earlier, as last season's list would be.
The program runs in a fresh temporary folder; exit status, standard output and every file must be equal.
Standard error is not compared, beyond the lines of stderr_holds. Ends with "N passed, M failed". A folder that
holds the cases of several programs (named PROGRAM-N, each with a case.json)
runs only those of --program.
"""
import argparse, os, shutil, subprocess, sys, tempfile

INPUT_TIME = 1767225600  # 2026-01-01 00:00 UTC
DAY = 86400


def files_of(folder):
    out = {}
    if not os.path.isdir(folder):
        return out
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        out[name] = open(path, "rb").read() if os.path.isfile(path) else None
    return out


def first_diff(want, got):
    a, b = want.split(b"\n"), got.split(b"\n")
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            return "line %d: expected %r, got %r" % (i + 1, x[:160], y[:160])
    return "expected %d lines, got %d" % (len(a), len(b))


def read(path, default=b""):
    return open(path, "rb").read() if os.path.exists(path) else default


def run_case(case, exe, args):
    folder = tempfile.mkdtemp(prefix="e2e-")
    try:
        inp = os.path.join(case, "input")
        if os.path.isdir(inp):
            for name in os.listdir(inp):
                src = os.path.join(inp, name)
                if os.path.isdir(src):
                    shutil.copytree(src, os.path.join(folder, name))
                else:
                    shutil.copyfile(src, os.path.join(folder, name))
            older = read(os.path.join(case, "input_older")).decode("latin-1").split()
            for name in os.listdir(folder):
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    stamp = INPUT_TIME - (DAY if name in older else 0)
                    os.utime(path, (stamp, stamp))
        stdin = read(os.path.join(case, "stdin.bin"))
        arguments = read(os.path.join(case, "args")).decode("latin-1").splitlines()
        try:
            p = subprocess.run(args.runner + [exe] + arguments, cwd=folder, input=stdin,
                               capture_output=True, timeout=120)
        except subprocess.TimeoutExpired:
            return ["no answer in 120 s"]
        problems = []
        want_status = int(read(os.path.join(case, "expected", "status"), b"0"))
        if p.returncode != want_status:
            problems.append("exit status %d, expected %d" % (p.returncode, want_status))
        stdout = p.stdout.replace(b"\r\n", b"\n") if args.crlf_stdout else p.stdout
        want_out = read(os.path.join(case, "expected", "stdout.bin"))
        if stdout != want_out:
            problems.append("standard output: " + first_diff(want_out, stdout))
        errors = p.stderr.replace(b"\r\n", b"\n")
        for wanted in read(os.path.join(case, "expected", "stderr_holds")).split(b"\n"):
            wanted = wanted.rstrip(b"\r")
            if wanted and wanted not in errors:
                problems.append("standard error lacks %r" % wanted[:160])
        want = files_of(os.path.join(case, "expected", "files"))
        got = files_of(folder)
        for name in read(os.path.join(case, "expected", "unchecked")).decode().split():
            if got.pop(name, None) is None:
                problems.append("%s: missing" % name)
        for name in sorted(set(want) | set(got)):
            if name not in got:
                problems.append("%s: missing" % name)
            elif name not in want:
                problems.append("%s: not expected in the folder" % name)
            elif want[name] != got[name]:
                problems.append("%s: %s" % (name, first_diff(want[name] or b"", got[name] or b"")))
        if problems and args.keep:
            dest = os.path.join(args.keep, os.path.basename(case))
            shutil.rmtree(dest, ignore_errors=True)
            shutil.copytree(folder, os.path.join(dest, "after"))
            open(os.path.join(dest, "stdout.bin"), "wb").write(p.stdout)
            open(os.path.join(dest, "stderr.bin"), "wb").write(p.stderr)
        return problems
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def find_program(folder, program):
    """The program in folder, or in folder/PROGRAM/ (a build tree)."""
    for place in (folder, os.path.join(folder, program)):
        for name in (program, program + ".exe"):
            path = os.path.join(os.path.abspath(place), name)
            if os.path.isfile(path):
                return path
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--cases", required=True)
    ap.add_argument("--case")
    ap.add_argument("--keep")
    ap.add_argument("--runner", default="")
    ap.add_argument("--crlf-stdout", action="store_true")
    args = ap.parse_args()
    args.runner = args.runner.split()
    exe = find_program(args.bin, args.program)
    if exe is None:
        print("no program %s in %s" % (args.program, args.bin))
        sys.exit(1)
    passed = failed = 0
    names = sorted(os.listdir(args.cases)) if os.path.isdir(args.cases) else []
    for name in names:
        case = os.path.join(args.cases, name)
        if not os.path.isdir(case) or (args.case and name != args.case):
            continue
        if name.count("-") and os.path.exists(os.path.join(case, "case.json")) \
                and name.rsplit("-", 1)[0] != args.program:
            continue  # a shared folder of cases for every program
        problems = run_case(case, exe, args)
        if problems:
            failed += 1
            print("FAIL %s: %s" % (name, "; ".join(problems[:3])))
        else:
            passed += 1
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed or passed == 0 else 0)


if __name__ == "__main__":
    main()
