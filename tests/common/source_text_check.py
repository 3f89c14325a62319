#!/usr/bin/env python3
"""Spanish in the product code reads as Spanish: every string literal of the
product folders (common/, pedigree/, kinship/ and each program of
programs.txt) that holds a letter beyond ASCII carries the _cp suffix, which
stores it as Windows-1252 bytes, and no literal spells a letter of the code
page as a \\xNN escape. Literals that are bytes and not text (a byte-order
mark) are listed in BYTES; files that write a UTF-8 page in UTF8_FILES. Prints each fault with its file and line; exits 1
when there is one."""

import argparse
import pathlib
import re
import sys

FLOORS = ["common", "pedigree", "farrowings", "evaluation_sheet", "kinship"]
# file -> literals that are bytes, not text
BYTES = {
    "common/file_kind.cpp": {r'"\xEF\xBB\xBF"', r'"\xFF\xFE"', r'"\xFE\xFF"'},
}
# Files whose text goes to a UTF-8 page (demografia.html), and the converter's
# own message: their literals stay UTF-8.
UTF8_FILES = {"common/code_page_text.h", "demografia/html_page.cpp", "demografia/svg_chart.cpp",
              "certificados/certificate_page.cpp", "evaluacion/html_page.cpp", "evaluacion/svg_charts.cpp",
              "certificados/evaluation_on_certificates.cpp"}
HIGH_ESCAPE = re.compile(r"\\x[89a-fA-F][0-9a-fA-F]")


def string_literals(text):
    """(line, literal with its suffix, suffix) of each string literal outside
    comments and character literals."""
    i, n, line = 0, len(text), 1
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i) + 2
            line += text.count("\n", i, j)
            i = j
            continue
        c = text[i]
        if c == "\n":
            line += 1
        if c in "'\"":
            j = i + 1
            while text[j] != c:
                j += 2 if text[j] == "\\" else 1
            suffix = re.match(r"_?[A-Za-z0-9_]*", text[j + 1:]).group(0)
            if c == '"':
                yield line, text[i:j + 1], suffix
            i = j + 1 + len(suffix)
            continue
        i += 1


def faults(root, folders):
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp", ".in"):
                continue
            name = path.relative_to(root).as_posix()
            text = path.read_text(encoding="utf-8")
            for line, literal, suffix in string_literals(text):
                if HIGH_ESCAPE.search(literal) and literal not in BYTES.get(name, ()):
                    yield f"{name}:{line}: {literal}: escaped letter; write it as it reads, with _cp"
                if any(ord(ch) > 127 for ch in literal) and suffix != "_cp" and name not in UTF8_FILES:
                    yield f"{name}:{line}: {literal}: accented text without _cp stays UTF-8"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", required=True, type=pathlib.Path)
    parser.add_argument("--programs", required=True, type=pathlib.Path)
    args = parser.parse_args()
    programs = [l.strip() for l in args.programs.read_text().splitlines()
                if l.strip() and not l.strip().startswith("#")]
    found = list(faults(args.root, FLOORS + programs))
    for fault in found:
        print(fault)
    print(f"source_text: {len(found)} faults")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
