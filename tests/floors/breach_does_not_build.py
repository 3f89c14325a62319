#!/usr/bin/env python3
"""Builds one deliberately wrong target and passes only when the compiler
refuses it for the include marked "floor breach" in its source, and for no
other reason."""
import argparse
import pathlib
import re
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True)
    parser.add_argument("--target", required=True)
    parser.add_argument("--source", required=True, type=pathlib.Path)
    args = parser.parse_args()
    breaches = []
    for path in sorted(args.source.glob("*.cpp")):
        for line in path.read_text(encoding="utf-8").splitlines():
            found = re.match(r'#include "([^"]+)"\s*// floor breach', line)
            if found:
                breaches.append(found.group(1))
    run = subprocess.run(["cmake", "--build", args.build, "--target", args.target],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode == 0:
        print(f"{args.target} built: an include across floors was let through")
        return 1
    refused = [header for header in breaches
               if re.search(re.escape(header) + r".*(No such file|file not found)", run.stdout)]
    if not refused:
        print(run.stdout)
        print(f"{args.target} failed, but not on a refused include of {breaches}")
        return 1
    print(f"{args.target} refused, as it must be: {', '.join(refused)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
