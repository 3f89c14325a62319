#!/usr/bin/env python3
"""Seed corpora for the fuzz targets, from the end-to-end case folders.

Each case folder holds input/ (the files before the run) and stdin.bin (the
keyboard). For every target the seeds are the small inputs it can use: the
data files for the line readers, and for the whole-run targets the program's
input file with the keyboard input, in the layout program_case.h describes.

    fuzz/make_corpus.py --out fuzz/corpus tests/cases ../shared/conformance/cases
"""
import argparse
import hashlib
import os
import struct
import sys

MAX_FILE = 8192      # bytes of input file kept in a seed
MAX_KEYBOARD = 2048  # bytes of keyboard input kept in a seed

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import programs as suite  # noqa: E402

# program of programs.txt -> its first input file, as the program spells it
PROGRAM_INPUT = {program.name: program.first_input for program in suite.programs()}

# line-reader target -> data files it reads
LINE_TARGET_FILES = {
    "text_pedigree_line_fuzzer": ("genea.txt", "geneaord.txt"),
    "coded_pedigree_line_fuzzer": ("genea.dat",),
    "farrowing_line_fuzzer": ("partos.txt",),
    "staff_list_line_fuzzer": ("contribuciones.txt", "cubriciones.txt", "certificados.txt"),
}


def case_folders(root):
    """Every case folder under root: one with input/ or expected/ (a case may start in an
    empty folder, and then has no input/)."""
    for path, dirs, _files in os.walk(root):
        if "input" in dirs or "expected" in dirs:
            yield path
            dirs[:] = [d for d in dirs if d not in ("input", "expected")]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def save(out, target, data):
    folder = os.path.join(out, target)
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def program_of(case_path):
    """The program a case belongs to: its folder's parent (tests/cases/PROGRAM/CASE)
    or the case name's prefix (PROGRAM-NUMBER)."""
    parent = os.path.basename(os.path.dirname(case_path))
    if parent in PROGRAM_INPUT:
        return parent
    prefix = os.path.basename(case_path).split("-")[0]
    return prefix if prefix in PROGRAM_INPUT else None


def seeds_of_case(case_path):
    input_dir = os.path.join(case_path, "input")
    files = {name: os.path.join(input_dir, name) for name in (os.listdir(input_dir) if os.path.isdir(input_dir) else [])
             if os.path.isfile(os.path.join(input_dir, name))}
    keyboard_path = os.path.join(case_path, "stdin.bin")
    keyboard = read(keyboard_path) if os.path.isfile(keyboard_path) else b""

    for target, wanted in LINE_TARGET_FILES.items():
        for name, path in files.items():
            if name.lower() in wanted and os.path.getsize(path) <= MAX_FILE:
                yield target, read(path)

    if keyboard and len(keyboard) <= MAX_KEYBOARD:
        yield "keyboard_fuzzer", bytes([0x1B]) + keyboard  # numbers, replies and pauses in turn

    program = program_of(case_path)
    if program is None:
        return
    canonical = PROGRAM_INPUT[program]
    if canonical is None:  # a program that reads no file: its keyboard alone
        if len(keyboard) <= MAX_KEYBOARD:
            yield program + "_run_fuzzer", bytes([0]) + struct.pack("<H", len(keyboard)) + keyboard
        return
    for name, path in files.items():
        if name.lower() != canonical.lower() or os.path.getsize(path) > MAX_FILE:
            continue
        if len(keyboard) > MAX_KEYBOARD:
            continue
        flags = 0 if name == canonical else 1
        others = [n for n in files if n.lower() != canonical.lower()]
        if others:
            flags |= 2
        yield program + "_run_fuzzer", bytes([flags]) + struct.pack("<H", len(keyboard)) + keyboard + read(path)


def field_codec_seeds():
    """Fields from the codec's own examples: width, decimals, float bits,
    integer, then the field text (and, after a newline, a layout and a line)."""
    fields = [(4, 0, 0.125, 12345, b"  12"), (4, 0, -0.5, -123, b"1 2 "), (5, 2, 0.03125, 7, b"  125"),
              (5, 2, 1.5, 0, b" 1.5 "), (8, 4, 0.09375, -1234, b"1.5-2"), (8, 4, 123456.7, 1, b"+007"),
              (3, 2, 0.5, 99, b"12a4"), (12, 6, 7.83, 5000, b"1.5E2"),
              (41, 0, 0.0, 3, b"(I6,1X,I6,1X,I6,1X,I4,1X,I1,1X,A1,1X,A11)\n     3      2      1 2003 1 F T3"),
              (5, 2, 9.5, 2, b"(A15,A15,A15,A15,F5.2,17X,A1)\n" + b"A" * 60 + b"  950" + b" " * 17 + b"1")]
    for width, decimals, real, integer, text in fields:
        yield bytes([width - 1, decimals]) + struct.pack("<f", real) + struct.pack("<q", integer) + text


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="folder that receives one sub-folder per target")
    parser.add_argument("roots", nargs="+", help="folders holding case folders")
    args = parser.parse_args()
    count = 0
    for seed in field_codec_seeds():
        save(args.out, "field_codec_fuzzer", seed)
        count += 1
    for root in args.roots:
        if not os.path.isdir(root):
            print(f"make_corpus: no folder {root}, skipped", file=sys.stderr)
            continue
        for case in sorted(case_folders(root)):
            for target, data in seeds_of_case(case):
                save(args.out, target, data)
                count += 1
    print(f"make_corpus: {count} seeds written to {args.out}")


if __name__ == "__main__":
    main()
