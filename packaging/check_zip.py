#!/usr/bin/env python3
"""Checks what the staff's zip holds, unzipped, before anyone uses it.

    check_zip.py --unzipped DIR --source PROJECT_ROOT [--objdump x86_64-w64-mingw32-objdump]

- LibroGenealogico/programas: one .exe for every program of programs.txt and
  nothing else; each linked statically (it imports no MinGW DLL), stripped (no
  debug sections) and with its version resource: the product, its Spanish
  description from its program.json and the project's version;
- guias: one page for every guide of docs/, UTF-8 as it says, no link left to
  a .md file;
- ejemplos: the sample herd, byte for byte;
- LEEME.txt: Windows-1252 and CR LF only, with the version, every program and
  page of the zip, and the first steps.
"""
import argparse
import json
import os
import re
import subprocess
import sys

MINGW_DLLS = ("libstdc++", "libgcc_s", "libwinpthread")


class Checks:
    def __init__(self):
        self.failures = []

    def that(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAILED:", message)


def programs(source):
    names = []
    for line in open(os.path.join(source, "programs.txt"), encoding="utf-8"):
        line = line.strip()
        if re.fullmatch(r"[a-z_]+", line):
            names.append(line)
    return names


def descriptions(source):
    found = {name: json.load(open(os.path.join(source, name, "program.json"), encoding="utf-8"))["description"]
             for name in programs(source)}
    text = open(os.path.join(source, "cmake", "herd_program.cmake"), encoding="utf-8").read()
    product = re.search(r'set\(HERD_PRODUCT_NAME "([^"]*)"\)', text).group(1)
    return found, product


def version(source):
    text = open(os.path.join(source, "CMakeLists.txt"), encoding="utf-8").read()
    return re.search(r"project\(herdbook VERSION ([0-9.]+)", text).group(1)


def resource_value(exe_bytes, key):
    """The text of a version-resource string: the key in UTF-16, padding, the value up to its NUL."""
    at = exe_bytes.find(key.encode("utf-16-le") + b"\0\0")
    if at < 0:
        return None
    at += len(key.encode("utf-16-le")) + 2
    while exe_bytes[at:at + 2] == b"\0\0":
        at += 2
    end = at
    while exe_bytes[end:end + 2] != b"\0\0":
        end += 2
    return exe_bytes[at:end].decode("utf-16-le")


def check_programs(root, source, objdump, checks):
    folder = os.path.join(root, "programas")
    wanted = programs(source)
    found = sorted(os.listdir(folder))
    checks.that(found == sorted(name + ".exe" for name in wanted), "programas/ holds %s" % found)
    described, product = descriptions(source)
    suite_version = version(source)
    for name in wanted:
        exe = os.path.join(folder, name + ".exe")
        if not os.path.exists(exe):
            continue
        data = open(exe, "rb").read()
        for key, value in (("ProductName", product), ("FileDescription", described.get(name)),
                           ("ProductVersion", suite_version), ("FileVersion", suite_version),
                           ("OriginalFilename", name + ".exe")):
            got = resource_value(data, key)
            checks.that(got == value, "%s.exe: version resource %s is %r, expected %r" % (name, key, got, value))
        dump = subprocess.run([objdump, "-p", "-h", exe], capture_output=True, text=True).stdout
        dlls = re.findall(r"DLL Name: (\S+)", dump)
        checks.that(dlls and not any(dll.lower().startswith(MINGW_DLLS) for dll in dlls),
                    "%s.exe imports %s: not linked statically" % (name, dlls))
        checks.that(".debug" not in dump, "%s.exe has debug sections: not stripped" % name)


def check_guides(root, source, checks):
    guides = sorted(name[:-3] for name in os.listdir(os.path.join(source, "docs")) if name.endswith(".md"))
    pages = sorted(name[:-5] for name in os.listdir(os.path.join(root, "guias")))
    checks.that(pages == guides, "guias/ holds %s, docs/ %s" % (pages, guides))
    for page in pages:
        text = open(os.path.join(root, "guias", page + ".html"), "rb").read()
        checks.that(b'<meta charset="utf-8">' in text, "%s.html does not say it is UTF-8" % page)
        try:
            text.decode("utf-8")
        except UnicodeDecodeError:
            checks.that(False, "%s.html is not UTF-8" % page)
        checks.that(re.search(rb'href="[^"#]*\.md', text) is None, "%s.html links to a .md file" % page)
        named = re.search(rb"(?<![\w/\\.-])(%s)\.md\b" % b"|".join(p.encode() for p in pages), text)
        checks.that(named is None, "%s.html names the guide %s, not its page" % (page, named and named.group(0)))
        checks.that(b"<h1" in text, "%s.html has no heading" % page)
        if page == "guia":
            checks.that(b"<table>" in text, "guia.html lost its tables")


def check_sample(root, source, checks):
    # con-errores/ with the report the guide says it holds.
    for name in ("genea.txt", "partos.txt", os.path.join("con-errores", "genea.txt"),
                 os.path.join("con-errores", "partos.txt"), os.path.join("con-errores", "infogen.res")):
        shipped = os.path.join(root, "ejemplos", name)
        checks.that(os.path.exists(shipped) and open(shipped, "rb").read()
                    == open(os.path.join(source, "examples", name), "rb").read(),
                    "ejemplos/%s is not the sample's file" % name)


def check_leeme(root, source, checks):
    data = open(os.path.join(root, "LEEME.txt"), "rb").read()
    checks.that(data.count(b"\n") == data.count(b"\r\n") and data.count(b"\r") == data.count(b"\r\n"),
                "LEEME.txt has line ends other than CR LF")
    text = data.decode("cp1252")
    checks.that(("versi\u00f3n " + version(source)) in text, "LEEME.txt does not give the version")
    for needed in ["PRIMEROS PASOS", "programas\\", "guias\\", "ejemplos\\", "libro.exe", "plan de cubriciones"]:
        checks.that(needed in text, "LEEME.txt does not mention %r" % needed)
    checks.that(all(("%d. " % step) in text for step in (1, 2, 3)), "LEEME.txt lacks the three first steps")
    for folder in ("programas", "guias"):
        for name in sorted(os.listdir(os.path.join(root, folder))):
            checks.that(name in text, "LEEME.txt does not name %s\\%s" % (folder, name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--unzipped", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--objdump", default="x86_64-w64-mingw32-objdump")
    args = parser.parse_args()
    root = os.path.join(args.unzipped, "LibroGenealogico")
    checks = Checks()
    top = sorted(os.listdir(args.unzipped))
    checks.that(top == ["LibroGenealogico"], "the zip's top level holds %s" % top)
    check_programs(root, args.source, args.objdump, checks)
    check_guides(root, args.source, checks)
    check_sample(root, args.source, checks)
    check_leeme(root, args.source, checks)
    if checks.failures:
        print("check_zip: %d check(s) failed" % len(checks.failures))
        return 1
    print("check_zip: the zip holds what it should")
    return 0


if __name__ == "__main__":
    sys.exit(main())
