#!/usr/bin/env python3
"""The whole herd-book chain on the sample herd, without a keyboard.

Copies the sample files of examples/ into the demo folder and runs there, in
the order of programs.txt, every program of the suite with the keys of its
program.json ("demo": a fixed keyboard, or a script of its folder that makes
the keys from the files already written). Each program's screen is kept in
pantallas/PROGRAM.txt and a part of it is shown; at the end the files written,
with their sizes, and the excerpts each program.json asks for.

    demo.py --bin BUILD_DIR --out out/demo      (tools/demo.sh builds, then runs this)
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

import programs as suite

EXAMPLES = os.path.join(suite.ROOT, "examples")
END_LINES = ("Program Completed", "Press Enter to Continue.")


def readable(data):
    """Text in the programs' single-byte code page, CR LF or LF, as lines."""
    return data.decode("cp1252", errors="replace").replace("\r\n", "\n").split("\n")


def screen_part(lines, screen):
    lines = [line for line in lines if line not in END_LINES]
    while lines and not lines[-1]:
        lines.pop()
    if "from_line" in screen:
        return lines[screen["from_line"] - 1:]
    if "last" in screen:
        return lines[-screen["last"]:]
    if "matching" in screen:
        pattern = re.compile(screen["matching"])
        return [line for line in lines if pattern.search(line)]
    sys.exit(f"demo: unknown \"screen\" in program.json: {screen}")


def keyboard_of(program, demo, folder):
    if "keyboard" in demo:
        return demo["keyboard"].encode("latin-1")
    if "keyboard_script" not in demo:
        sys.exit(f"demo: {program.name}/program.json gives neither \"keyboard\" nor \"keyboard_script\" in \"demo\"")
    script = os.path.join(program.folder, demo["keyboard_script"])
    made = subprocess.run(["bash", script], cwd=folder, capture_output=True)
    if made.returncode != 0:
        sys.exit(f"demo: {script} failed: {made.stderr.decode(errors='replace')}")
    note = made.stderr.decode(errors="replace").strip()
    if note:
        print(f"({note})")
    return made.stdout


def run(program, binary, folder):
    demo = program.need("demo")
    print()
    print(f"== {program.name}")
    keyboard = keyboard_of(program, demo, folder)
    try:
        done = subprocess.run([binary], cwd=folder, input=keyboard, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=120)
    except subprocess.TimeoutExpired:
        sys.exit(f"demo: {program.name} did not end within 120 s")
    screen_file = os.path.join(folder, "pantallas", program.name + ".txt")
    with open(screen_file, "wb") as f:
        f.write(done.stdout)
    lines = readable(done.stdout)
    if done.returncode != 0:
        print("\n".join(lines[-20:]))
        sys.exit(f"demo: {program.name} ended with status {done.returncode}; its screen is in {screen_file}")
    shown = screen_part(lines, demo.get("screen", {"last": 10}))
    if shown:
        print("\n".join(shown))


def excerpt(folder, show):
    path = os.path.join(folder, show["file"])
    if not os.path.isfile(path):
        sys.exit(f"demo: no {show['file']} to show")
    with open(path, "rb") as f:
        lines = readable(f.read())
    start = 0
    if "from" in show:
        pattern = re.compile(show["from"])
        start = next((i for i, line in enumerate(lines) if pattern.search(line)), None)
        if start is None:
            sys.exit(f"demo: {show['file']} holds no line matching {show['from']!r}")
    print()
    print(f"== {show['title']}")
    print("\n".join(lines[start:start + show["lines"]]))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", required=True, help="build folder holding PROGRAM/PROGRAM")
    parser.add_argument("--out", required=True, help="the demo folder, emptied first")
    args = parser.parse_args()
    every = suite.programs()
    for program in every:
        program.need("demo")
    folder = os.path.abspath(args.out)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "pantallas"))
    for name in sorted(os.listdir(EXAMPLES)):
        if name.endswith(".txt") and os.path.isfile(os.path.join(EXAMPLES, name)):
            shutil.copyfile(os.path.join(EXAMPLES, name), os.path.join(folder, name))
    for program in every:
        binary = os.path.join(os.path.abspath(args.bin), program.name, program.name)
        if not os.path.isfile(binary):
            sys.exit(f"demo: no {binary}")
        run(program, binary, folder)

    print()
    print(f"== Files in {args.out} (bytes)")
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            print(f"{name:<16} {os.path.getsize(path):>10}")
    for program in every:
        for show in program.need("demo").get("show", []):
            excerpt(folder, show)
    print()
    print(f"Done: the programs' files are in {args.out}/, their screens in {args.out}/pantallas/.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
