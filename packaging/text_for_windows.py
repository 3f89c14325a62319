#!/usr/bin/env python3
"""A text written in UTF-8 with line feeds, as Windows' Notepad reads it best:
Windows-1252 bytes and CR LF line ends.

    text_for_windows.py SOURCE.txt TARGET.txt

A letter that Windows-1252 lacks is an error, not a question mark.
"""
import sys


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as text:
        lines = text.read().splitlines()
    with open(target, "wb") as out:
        out.write("".join(line.rstrip() + "\r\n" for line in lines).encode("cp1252"))


if __name__ == "__main__":
    main()
