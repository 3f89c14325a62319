#!/usr/bin/env python3
"""The include rule of the house, checked on the whole tree.

Every include is written from the project root, and each target sees only
the folders of the targets it links (cmake/herd_floor.cmake). This check reads
what the build gives each target (floors/visible.txt, written by the top
CMakeLists.txt) and every rooted include of every source file, and names
each include that reaches a folder its own folder's targets do not link, each
source folder that no target gives a floor, and each program that links a
target marked internal (test support, the herd generator)."""
import argparse
import os
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp", ".inc"}
# Folders with no C++ of the build: data, cases, documents, and the
# benchmark table's yardstick, a project of its own.
NOT_BUILT = ("build", "out", "docs", "examples", "packaging", "tests/cases", "tests/data",
             "bench/table")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def read_visible(path):
    """target -> (folder, internal, folders it sees)."""
    targets = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        target, folder, internal, roots = line.split("\t")
        seen = set()
        for root in roots.split(";"):
            seen |= linked_folders(pathlib.Path(root))
        targets[target] = (folder, internal == "TRUE", seen)
    return targets


def linked_folders(root):
    """The folders a floor root holds: the links below it, from the root."""
    found = set()
    if not root.is_dir() or "floors" not in root.parts:
        return found
    for dirpath, dirnames, _ in os.walk(root):
        for name in list(dirnames):
            full = pathlib.Path(dirpath) / name
            if full.is_symlink():
                found.add(full.relative_to(root).as_posix())
                dirnames.remove(name)
    return found


def source_folders(root):
    for dirpath, dirnames, filenames in os.walk(root):
        relative = pathlib.Path(dirpath).relative_to(root).as_posix()
        dirnames[:] = [d for d in dirnames if not d.startswith(".")
                       and not any(f"{relative}/{d}".lstrip("./").startswith(skip)
                                   for skip in NOT_BUILT)]
        files = [f for f in filenames if pathlib.Path(f).suffix in SOURCE_SUFFIXES]
        if files and relative != ".":
            yield relative, sorted(files)


def include_folder(header, folders):
    best = None
    for folder in folders:
        if header.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--visible", required=True, type=pathlib.Path)
    parser.add_argument("--programs", required=True, type=pathlib.Path)
    parser.add_argument("--not-configured", action="append", default=[],
                        help="a folder this build does not configure (fuzz/ outside the fuzz build)")
    args = parser.parse_args()
    targets = read_visible(args.visible)
    programs = [line.strip() for line in args.programs.read_text(encoding="utf-8").splitlines()
                if line.strip() and not line.startswith("#")]
    sees = {}
    for folder, _, seen in targets.values():
        sees.setdefault(folder, set()).update(seen)
    internal = {folder for folder, is_internal, _ in targets.values() if is_internal}
    faults = []
    for folder, files in source_folders(args.root):
        if any(folder == skip or folder.startswith(skip + "/") for skip in args.not_configured):
            continue
        if folder not in sees:
            faults.append(f"{folder}/: no target gives this folder its floor (herd_floor)")
            continue
        for name in files:
            path = args.root / folder / name
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                found = INCLUDE.match(line)
                if not found or "floor breach" in line:
                    continue
                header = found.group(1)
                reached = include_folder(header, sees.keys() | {folder})
                if reached is None:
                    faults.append(f'{folder}/{name}:{number}: #include "{header}" is not written '
                                  "from the project root, or names no folder of the build")
                elif reached not in sees[folder]:
                    faults.append(f'{folder}/{name}:{number}: #include "{header}": {folder}/ does '
                                  f"not link {reached}/")
    for program in programs:
        for reached in sorted(sees.get(program, set()) & internal):
            faults.append(f"{program}/: the program links {reached}/, which only tests, "
                          "benchmarks and tools may link")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) against the rule" if faults else "every include within its floor")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
