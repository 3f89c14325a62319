#!/usr/bin/env python3
"""Hostile inputs, end to end, for every program of the suite.

Each case runs one program in a fresh folder holding its files and feeds it a
keyboard input. Whatever the input, a run must:

  - end by itself (no hang) with exit status 0 or, after a fatal error, 16;
    never by a signal or a sanitizer report;
  - after a fatal error, say on the error stream, in Spanish, which file (or
    the keyboard) is at fault and what the fault is;
  - after a fatal error, leave every earlier output file as it was (the
    mating program's genea.res, written as it goes, keeps whole lines);
  - never change its input files, and show the end prompt.

    hostile_inputs.py --program ordena=PATH --program recodifica=PATH ...
"""
import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

TIME_LIMIT = 120  # seconds for one run; the largest input (5000 animals) takes about one
EARLIER = b"earlier results of an earlier run\r\n"
END_PROMPT = b"Program Completed\nPress Enter to Continue.\n"
DIRECTORY = object()  # a folder in place of a file
# Words of which a fatal message must hold one when the fault is not fixed in advance.
ANY_FAULT = ("lectura", "campo", "no valido", "demasiado grande", "ordenados")

# Input files and outputs of each program.
INPUT = {"ordena": "genea.txt", "recodifica": "geneaord.txt", "apareamientos": "GENEA.DAT",
         "prolificidad": "partos.txt"}
OUTPUTS = {"ordena": ["geneaord.txt"], "recodifica": ["genea.dat", "infogen.res"],
           "apareamientos": ["genea.res"], "prolificidad": ["infopar.res"]}
# Keyboard that leaves each program at its first chance.
QUIT = {"ordena": b"\n", "recodifica": b"\n", "apareamientos": b"9\n\n", "prolificidad": b"\n"}


# ---- well-formed lines of each input file ---------------------------------------------------

def pedigree_line(tattoo, sire="0", dam="0", day=1, month=1, year=2000, status="1", sex="M"):
    """(A11,4X,A11,4X,A11,4X,I2,1X,I2,1X,I4,2X,A1,10X,A1)"""
    return (f"{tattoo:<11}    {sire:<11}    {dam:<11}    {day:>2}/{month:>2}/{year:>4}  "
            f"{status}          {sex}").encode("latin-1")


def coded_line(code, sire=0, dam=0, year=2000, status="1", sex="M", tattoo=None):
    """(I6,1X,I6,1X,I6,1X,I4,1X,I1,1X,A1,1X,A11)"""
    tattoo = tattoo if tattoo is not None else f"ES{code:09d}"
    return f"{code:>6} {sire:>6} {dam:>6} {year:>4} {status} {sex} {tattoo:<11}".encode("latin-1")


def farrowing_line(crotal, tatuaje, macho, weaned="  950", estado="1"):
    """(A15,A15,A15,A15,F5.2,17X,A1)"""
    return (f"{crotal:<15}{tatuaje:<15}{macho:<15}{'':<15}{weaned:>5}{'':17}{estado}").encode("latin-1")


def lines(records, ending=b"\r\n"):
    return b"".join(r + ending for r in records)


def small_pedigree(count=6):
    """Text pedigree lines in birth order: two founders, then offspring of them."""
    out = [pedigree_line("ES000000001", sex="M", year=1999), pedigree_line("ES000000002", sex="F", year=1999)]
    for i in range(3, count + 1):
        out.append(pedigree_line(f"ES{i:09d}", "ES000000001", "ES000000002", day=i % 28 + 1, year=2000,
                                 sex="MF"[i % 2]))
    return out


def small_coded(count=6):
    out = [coded_line(1, sex="M"), coded_line(2, sex="F")]
    out += [coded_line(i, 1, 2, 2001, sex="MF"[i % 2]) for i in range(3, count + 1)]
    return out


def small_farrowings(count=6):
    return [farrowing_line(f"C{i % 4}", f"T{i % 4}", "BOAR1" if i % 2 else "BOAR2") for i in range(count)]


def well_formed(program, count=6):
    make = {"ordena": small_pedigree, "recodifica": small_pedigree, "apareamientos": small_coded,
            "prolificidad": small_farrowings}[program]
    return make(count)


def garbage(seed, size):
    rng = random.Random(seed)
    return bytes(rng.randrange(256) for _ in range(size))


# ---- the cases ---------------------------------------------------------------------------

class Case:
    """One run. `status` is 0, 16, or None for either; `fault` lists words of which at least
    one must be in the error message when the run is fatal; `check` looks at the folder."""

    def __init__(self, program, name, files, keyboard=None, status=None, names=None, fault=(),
                 check=None, notice=None, earlier=True, read_only_folder=False):
        self.program, self.name, self.files = program, name, files
        self.keyboard = QUIT[program] if keyboard is None else keyboard
        self.status, self.fault, self.check, self.notice = status, fault, check, notice
        self.names = names if names is not None else [INPUT[program]]
        self.earlier, self.read_only_folder = earlier, read_only_folder


def cases():
    found = []
    for program in INPUT:
        found += cases_of(program)
    found += dialogue_cases()
    return found


def cases_of(program):
    source = INPUT[program]
    good = well_formed(program)
    out = []

    # Binary garbage: whatever it reads as, the run ends cleanly.
    for seed in (1, 2, 3):
        out.append(Case(program, f"binary garbage {seed}", {source: garbage(seed, 3000)},
                        fault=ANY_FAULT))

    # NUL bytes in a number column: a field error naming the file and the line.
    column = {"ordena": 46, "recodifica": 46, "apareamientos": 1, "prolificidad": 61}[program]
    broken = bytearray(good[2])
    broken[column - 1] = 0
    out.append(Case(program, "NUL byte in a number column", {source: lines(good[:2] + [bytes(broken)] + good[3:])},
                    status=16, fault=("linea 3",)))
    # NUL bytes in an identifier are data, copied byte for byte.
    if program in ("ordena", "prolificidad"):
        nul_tattoo = bytearray(good[-1])
        nul_tattoo[3] = 0
        out.append(Case(program, "NUL byte in an identifier", {source: lines(good[:-1] + [bytes(nul_tattoo)])},
                        status=0, check=output_contains(OUTPUTS[program][0], bytes(nul_tattoo[:11]))))

    # A line of one megabyte: the columns after the layout are ignored.
    long_line = good[-1] + b" " * (1 << 20)
    out.append(Case(program, "1 MB line", {source: lines(good[:-1] + [long_line])}, status=0))
    # A megabyte of letters on one line: a field error, or a lone long record.
    out.append(Case(program, "1 MB line of letters", {source: lines(good + [b"Z" * (1 << 20)])},
                    status=16, fault=("lectura", "campo", "no valido")))

    # CR-only line endings: a single line as far as the file goes (lines end at LF).
    out.append(Case(program, "CR-only line endings", {source: lines(good, b"\r")}, fault=ANY_FAULT))

    # More records than the program takes: the first 5000, one notice naming the file.
    big = well_formed(program, 6000)
    took_5000 = {"ordena": line_count("geneaord.txt", 5000), "recodifica": line_count("genea.dat", 5000),
                 "apareamientos": screen_holds(b" Numero de animales =  5000\n"),
                 "prolificidad": screen_holds(b"")}[program]
    out.append(Case(program, "6000-line file", {source: lines(big)}, status=0,
                    notice=("5000", source.lower()), check=took_5000))

    # Numbers at the edge of what their columns hold, and beyond what their variables hold.
    if program in ("ordena", "recodifica"):
        widest = pedigree_line("ES000000099", day=99, month=99, year=9999)
        out.append(Case(program, "widest numbers of the columns", {source: lines(good + [widest])}, status=0))
    if program == "prolificidad":
        # A real beyond single precision reads as infinity, not as a field error.
        out.append(Case(program, "real too large for single precision",
                        {source: lines(good + [farrowing_line("C9", "T9", "B9", weaned="9E+99")])},
                        status=0, check=output_contains("infopar.res", b"Inf")))
        heavy = [farrowing_line("C1", "T1", "B1", weaned="99.99") for _ in range(200)]
        out.append(Case(program, "sums too wide for their columns", {source: lines(heavy)}, status=0,
                        check=output_contains("infopar.res", b"*****")))
    if program == "apareamientos":
        wild = [coded_line(999999, 888888, -99999, 9999, sex="F"), coded_line(-5, 999999, 999999, -999)]
        out.append(Case(program, "codes outside the table", {source: lines(good + wild)},
                        keyboard=b"1\n2\n3\n6\n7\n9\n\n", status=0))

    # No keyboard at all: the end prompt goes on at the end of input.
    if program != "apareamientos":
        out.append(Case(program, "keyboard empty at the end prompt", {source: lines(good)}, keyboard=b"", status=0))

    # A missing input file: fatal before any output is touched.
    out.append(Case(program, "missing input file", {}, status=16, fault=("no existe", "no se puede abrir")))
    # The input name taken by a folder.
    out.append(Case(program, "input name is a folder", {source: DIRECTORY}, status=16,
                    fault=("carpeta", "no se puede abrir")))

    # Outputs that cannot be written.
    for output in OUTPUTS[program]:
        out.append(Case(program, f"output {output} is a folder", {source: lines(good), output: DIRECTORY},
                        status=16, names=[output], fault=("carpeta", "no se puede", "no admite")))
    out.append(Case(program, "read-only output folder", {source: lines(good)}, status=16,
                    names=OUTPUTS[program][:1], fault=("no admite", "no se puede", "permiso"),
                    read_only_folder=True, earlier=False))
    return out


def dialogue_cases():
    """The mating program's keyboard ending in the middle of a dialogue."""
    pedigree = {"GENEA.DAT": lines(small_coded())}
    out = []
    for keyboard, where in [(b"", "the first menu"), (b"1\n", "the menu after an option"),
                            (b"4\n", "the mode question"), (b"4\n1\n", "the tattoo prompt"),
                            (b"4\n0\n", "the crotal prompt"), (b"5\n1\nES000000003\n", "the second animal"),
                            (b"8\n0\n000004\n", "the menu after a chart"), (b"4\n1\nES0000\n", "a retry"),
                            (b"6\n7\n", "the menu after the grid")]:
        out.append(Case("apareamientos", f"keyboard ends at {where}", dict(pedigree), keyboard=keyboard,
                        status=16, names=["teclado"], fault=("se ha acabado", "entrada"),
                        check=whole_lines("genea.res")))
    out.append(Case("apareamientos", "menu reply too large", dict(pedigree), keyboard=b"99999999999\n",
                    status=16, names=["teclado"], fault=("demasiado grande",)))
    out.append(Case("apareamientos", "1 MB reply at the menu", dict(pedigree), keyboard=b"7" * (1 << 20) + b"x\n",
                    status=16, names=["teclado"], fault=("no es un numero",), check=short_message()))
    out.append(Case("apareamientos", "menu reply of binary garbage", dict(pedigree),
                    keyboard=garbage(7, 200) + b"\n", names=["teclado"], fault=("no es un numero", "se ha acabado")))
    # A pause at the end of the keyboard goes on: ordena's year-zero pause.
    out.append(Case("ordena", "keyboard ends at a pause", {"genea.txt": lines([b""] + small_pedigree())},
                    keyboard=b"", status=0))
    return out


# ---- checks of the folder after a run ------------------------------------------------------

def line_count(name, count):
    def check(folder, stdout, stderr):
        found = (read_file(folder, name) or b"").count(b"\r\n")
        if found != count:
            return f"{name} holds {found} lines, expected {count}"
        return None
    return check


def screen_holds(expected):
    def check(folder, stdout, stderr):
        return None if expected in stdout else f"the screen does not show {expected!r}"
    return check


def short_message(limit=2000):
    """The message stays readable: it does not echo a huge reply whole."""
    def check(folder, stdout, stderr):
        return None if len(stderr) <= limit else f"a message of {len(stderr)} bytes"
    return check


def output_contains(name, expected):
    def check(folder, stdout, stderr):
        data = read_file(folder, name)
        if data is None or expected not in data:
            return f"{name} does not hold {expected!r}"
        return None
    return check


def whole_lines(name):
    def check(folder, stdout, stderr):
        data = read_file(folder, name)
        if data and not data.endswith(b"\r\n"):
            return f"{name} ends in the middle of a line"
        return None
    return check


def read_file(folder, name):
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        return f.read()


# ---- running ------------------------------------------------------------------------------

NOBODY = 65534


def is_root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


def become(user):
    os.setgid(user)
    os.setuid(user)


def can_drop_root(binaries):
    """True when a child can run as nobody and still reach the programs."""
    try:
        return all(subprocess.run(["/bin/sh", "-c", 'test -x "$0"', binary], preexec_fn=lambda: become(NOBODY),
                                  capture_output=True, timeout=30).returncode == 0 for binary in binaries)
    except (OSError, subprocess.SubprocessError):
        return False


def run_case(case, binary):
    folder = tempfile.mkdtemp(prefix="herd-hostile-")
    try:
        return run_in(case, binary, folder)
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(folder, ignore_errors=True)


def run_in(case, binary, folder):
    inputs = {}
    for name, data in case.files.items():
        path = os.path.join(folder, name)
        if data is DIRECTORY:
            os.mkdir(path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            inputs[name] = data
    earlier = {}
    if case.earlier:
        for name in OUTPUTS[case.program]:
            if name not in case.files:
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(EARLIER)
                earlier[name] = EARLIER
    drop_to = None
    if case.read_only_folder:
        os.chmod(folder, 0o555)
        if is_root():
            drop_to = NOBODY  # permissions do not bind root: run this one as nobody

    try:
        done = subprocess.run([binary], cwd=folder, input=case.keyboard, capture_output=True, timeout=TIME_LIMIT,
                              preexec_fn=(lambda: become(drop_to)) if drop_to else None)
    except subprocess.TimeoutExpired:
        return [f"no end after {TIME_LIMIT} s (hang)"]
    faults = []
    status, stdout, stderr = done.returncode, done.stdout, done.stderr
    message = stderr.decode("latin-1")
    lowered = message.lower()
    if status < 0:
        faults.append(f"killed by signal {-status}")
    elif status not in (0, 16):
        faults.append(f"exit status {status}")
    elif case.status is not None and status != case.status:
        faults.append(f"exit status {status}, expected {case.status}")
    if "Sanitizer" in message or "runtime error" in message:
        faults.append("sanitizer report")
    if not stdout.endswith(END_PROMPT):
        faults.append("no end prompt")
    if status == 16:
        if not any(name.lower() in lowered for name in case.names):
            faults.append(f"message does not name {' or '.join(case.names)}")
        if case.fault and not any(word in lowered for word in case.fault):
            faults.append(f"message does not say the fault ({' / '.join(case.fault)})")
        for name, data in earlier.items():
            now = read_file(folder, name)
            if case.program == "apareamientos" and name == "genea.res":
                if now is not None and now and not now.endswith(b"\r\n"):
                    faults.append("genea.res ends in the middle of a line")
                if "teclado" not in case.names and now != data:
                    faults.append(f"earlier {name} changed by a run that stopped before writing it")
            elif now != data:
                faults.append(f"earlier {name} lost")
    if case.notice:
        if not all(word in lowered for word in case.notice):
            faults.append(f"no notice naming {' and '.join(case.notice)}")
    for name, data in inputs.items():
        if read_file(folder, name) != data:
            faults.append(f"input {name} changed")
    for name in os.listdir(folder):
        if name.endswith(".tmp"):
            faults.append(f"temporary file {name} left behind")
    if case.check and not faults:
        problem = case.check(folder, stdout, stderr)
        if problem:
            faults.append(problem)
    if faults:
        faults.append(f"status {status}; stderr: {message.strip()[:300]!r}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", default=[], metavar="NAME=PATH",
                        help="a program to test and its executable")
    parser.add_argument("-k", default="", help="only the cases whose name holds this text")
    parser.add_argument("--known-fault", action="append", default=[], metavar="'PROGRAM: CASE'",
                        help="a case whose fault is known and reported: it may fail (then counted apart) and "
                             "must be dropped from the list once it passes")
    args = parser.parse_args()
    binaries = {name: os.path.abspath(path) for name, path in (item.split("=", 1) for item in args.program)}
    skip_read_only = is_root() and not can_drop_root(binaries.values())
    passed = failed = skipped = known = 0
    for case in cases():
        title = f"{case.program}: {case.name}"
        if case.program not in binaries or args.k not in title:
            continue
        if case.read_only_folder and skip_read_only:
            skipped += 1
            continue
        faults = run_case(case, binaries[case.program])
        if title in args.known_fault:
            if faults:
                known += 1
                print(f"KNOWN FAULT {title}: {faults[0]}")
                continue
            faults = ["passes now: drop it from the known faults"]
        if faults:
            failed += 1
            print(f"FAIL {title}")
            for fault in faults:
                print(f"     {fault}")
        else:
            passed += 1
    note = f", {skipped} skipped (read-only folder: root cannot run them as nobody here)" if skipped else ""
    known_note = f", {known} known faults" if known else ""
    print(f"{passed} passed, {failed} failed{known_note}{note}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
