#!/usr/bin/env python3
"""Accents on a Linux terminal that shows UTF-8.

    utf8_terminal.py --apareamientos PATH --ordena PATH --libro PATH

The programs write Windows-1252. On a terminal (a pseudo-terminal here) whose
locale is UTF-8 the screen and the error stream get UTF-8; on a terminal of
another character set, and through pipes, the bytes are unchanged; the files
written are the same byte for byte either way. A folder's name (UTF-8 on
Linux) is shown once converted, never twice.
"""
from faults import finish
import argparse, os, pty, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import programs as suite  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from herd_lines import coded_line, crlf  # noqa: E402

PEDIGREE = crlf([coded_line(code, sire, dam, 2000, 1, sex)
                 for code, sire, dam, sex in [(1, 0, 0, "M"), (2, 0, 0, "F"), (3, 1, 2, "F")]])
MENU_OPTION_3 = b"3\n9\n\n"  # mean inbreeding by year of birth, leave, end prompt
CSV = b"ES000000001;0;0;1;1;2000;1;M\r\n"


def run(exe, folder, keyboard, locale, terminal):
    env = dict(os.environ, LC_ALL=locale, LANG=locale)
    if not terminal:
        p = subprocess.run([exe], cwd=folder, input=keyboard, capture_output=True, env=env, timeout=60)
        return p.stdout + p.stderr
    master, slave = pty.openpty()
    p = subprocess.Popen([exe], cwd=folder, stdin=slave, stdout=slave, stderr=slave, env=env)
    os.close(slave)
    os.write(master, keyboard)
    shown = b""
    while True:
        try:
            chunk = os.read(master, 65536)
        except OSError:  # the program has ended and closed the terminal
            break
        if not chunk:
            break
        shown += chunk
    os.close(master)
    p.wait(timeout=60)
    return shown


def in_folder(files, action, folder_name=None):
    scratch = tempfile.mkdtemp(prefix="utf8-terminal-")
    folder = os.path.join(scratch, folder_name) if folder_name else scratch
    try:
        if folder_name:
            os.mkdir(folder)
        for name, data in files.items():
            open(os.path.join(folder, name), "wb").write(data)
        shown = action(folder)
        left = {name: open(os.path.join(folder, name), "rb").read() for name in sorted(os.listdir(folder))}
        return shown, left
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--apareamientos", required=True)
    ap.add_argument("--ordena", required=True)
    ap.add_argument("--libro", required=True)
    args = ap.parse_args()
    args.apareamientos, args.ordena = os.path.abspath(args.apareamientos), os.path.abspath(args.ordena)
    args.libro = os.path.abspath(args.libro)
    faults = []

    def check(what, shown, present, absent):
        if present not in shown or absent in shown:
            faults.append("%s: expected %r and no %r in %r" % (what, present, absent, shown[-300:]))

    runs = {}
    for locale, terminal in (("C.UTF-8", True), ("C", True), ("C.UTF-8", False)):
        runs[locale, terminal] = in_folder(
            {"genea.dat": PEDIGREE},
            lambda folder: run(args.apareamientos, folder, MENU_OPTION_3, locale, terminal))
    check("menu on a UTF-8 terminal", runs["C.UTF-8", True][0], "a\u00f1o".encode("utf-8"), b"a\xf1o")
    check("menu on a terminal in C", runs["C", True][0], b"a\xf1o", "a\u00f1o".encode("utf-8"))
    check("menu through a pipe", runs["C.UTF-8", False][0], b"a\xf1o", "a\u00f1o".encode("utf-8"))
    results = {key: left for key, (shown, left) in runs.items()}
    if len({repr(left) for left in results.values()}) != 1:
        faults.append("the files differ between the runs")
    if b"a\xf1o" not in results["C.UTF-8", True].get("genea.res", b""):
        faults.append("genea.res does not hold Windows-1252 bytes")

    shown, _ = in_folder({"genea.txt": CSV}, lambda folder: run(args.ordena, folder, b"\n", "C.UTF-8", True))
    check("error stream on a UTF-8 terminal", shown, "exportaci\u00f3n".encode("utf-8"), b"exportaci\xf3n")

    # libro names a folder without data files: "Campaña año" as typed, not "CampaÃ±a aÃ±o".
    folder = "Campa\u00f1a a\u00f1o (Jos\u00e9)"
    for locale, terminal, present in (("C.UTF-8", True, folder.encode("utf-8")),
                                      ("C.UTF-8", False, folder.encode("cp1252"))):
        shown, _ = in_folder({}, lambda where: run(args.libro, where, suite.load("libro").quit_keys, locale, terminal), folder_name=folder)
        check("a folder's name from libro (%s)" % ("terminal" if terminal else "pipe"), shown, present,
              folder.encode("utf-8").decode("cp1252", "replace").encode("utf-8"))

    finish(faults)


if __name__ == "__main__":
    main()
