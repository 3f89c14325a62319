#!/usr/bin/env python3
"""The whole list through ordena and recodifica, checked here by independent
means, on lists generated for the test (none of them is kept in the project):

  - 999,999 generated animals: geneaord.txt is genea.txt stably sorted by the
    day number of the birth date; genea.dat codes every animal 1 ... n with
    its parents as the last bearer of the parent's tattoo; infogen.res's
    counts equal the counts of genea.dat; ordena + recodifica within
    --seconds when given;
  - 1,000,000 lines: ordena's fatal error, geneaord.txt left as it was; the
    same for recodifica and genea.dat with a 1,000,000-line geneaord.txt;
  - past 5000 animals, a repeated tattoo and a parent dated after its
    offspring: recodifica names exactly the animals computed here;
  - 100,000 lines of one tattoo, and 3000 active animals with blank sire
    fields plus 150,000 blank lines: ordena within --quick-seconds each;
  - year-0 births past line 5000: ordena pauses for every one.

    whole_list_chain.py --bin-ordena P --bin-recodifica P --generator P [--seconds S] [--quick-seconds S]
"""
import argparse
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

UNKNOWN = "0" + " " * 10
failures = []


def check(what, condition, detail=""):
    print(("ok   " if condition else "FAIL ") + what + (("  (" + detail + ")") if detail and not condition else ""))
    if not condition:
        failures.append(what)


def day_number(day, month, year):
    """The Gregorian day number (valid dates only: the generated herds have no other)."""
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def records(data):
    for line in data.decode("cp1252").split("\r\n"):
        if line:
            yield line.ljust(69)


def sorted_lines(genea):
    """genea.txt's records stably sorted by birth date, in geneaord.txt's spelling."""
    dated = []
    for line in records(genea):
        day, month, year = int(line[45:47]), int(line[48:50]), int(line[51:55])
        spelled = "%s    %s    %s    %2d %2d %4d  %s          %s" % (
            line[0:11], line[15:26], line[30:41], day, month, year, line[57], line[68])
        dated.append((day_number(day, month, year), spelled))
    dated.sort(key=lambda d: d[0])
    return [spelled for _, spelled in dated]


def run(program, folder, keys=b"\n"):
    started = time.monotonic()
    done = subprocess.run([program], cwd=folder, input=keys, capture_output=True)
    return done, time.monotonic() - started


def coded_rows(folder):
    rows = []
    for line in open(os.path.join(folder, "genea.dat"), "rb").read().decode("cp1252").split("\r\n"):
        if line:
            rows.append((int(line[0:6]), int(line[7:13]), int(line[14:20]), line[26], line[28], line[30:41]))
    return rows


def summary_counts(folder):
    counts = {}
    for line in open(os.path.join(folder, "infogen.res"), "rb").read().decode("cp1252").split("\r\n"):
        words = line.rsplit(" ", 1)
        if len(words) == 2 and words[1].isdigit():
            counts[words[0].strip()] = int(words[1])
    return counts


def whole_herd(args, work):
    folder = os.path.join(work, "herd")
    os.makedirs(folder)
    subprocess.run([args.generator, "--animals", "999999", "--seed", "11", "--output-dir", folder],
                   check=True, capture_output=True)
    genea = open(os.path.join(folder, "genea.txt"), "rb").read()
    ordena, ordena_seconds = run(args.bin_ordena, folder)
    recodifica, recodifica_seconds = run(args.bin_recodifica, folder)
    seconds = ordena_seconds + recodifica_seconds
    print("999,999 animals: ordena %.2f s, recodifica %.2f s" % (ordena_seconds, recodifica_seconds))
    check("999,999 animals: both programs end normally", ordena.returncode == 0 and recodifica.returncode == 0,
          (ordena.stderr + recodifica.stderr)[:300].decode("cp1252"))
    if args.seconds:
        check("999,999 animals: ordena + recodifica within %s s" % args.seconds, seconds <= args.seconds,
              "%.2f s" % seconds)
    want = sorted_lines(genea)
    sorted_text = open(os.path.join(folder, "geneaord.txt"), "rb").read()
    check("999,999 animals: geneaord.txt is genea.txt sorted by birth date",
          sorted_text == "".join(l + "\r\n" for l in want).encode("cp1252"))

    last_code = {}
    for code, line in enumerate(want, start=1):
        last_code[line[0:11]] = code
    parent = lambda field: 0 if field == UNKNOWN else last_code.get(field, 0)
    rows = coded_rows(folder)
    check("999,999 animals: genea.dat codes every animal 1 ... n",
          [r[0] for r in rows] == list(range(1, len(want) + 1)))
    check("999,999 animals: genea.dat's parents are the last bearers of their tattoos",
          all(r[1] == parent(l[15:26]) and r[2] == parent(l[30:41]) and r[5] == l[0:11] for r, l in zip(rows, want)))
    counts = summary_counts(folder)
    from_dat = {
        "No. ANIMALES LEIDOS": len(rows),
        "No. animales dados de alta": sum(r[3] == "1" and r[4] in "MF" for r in rows),
        "No. animales sin padre": sum(r[1] == 0 for r in rows),
        "No. animales sin madre": sum(r[2] == 0 for r in rows),
        "No. animales sin padre ni madre": sum(r[1] == 0 and r[2] == 0 for r in rows),
        "No. machos": sum(r[4] == "M" for r in rows),
        "No. hembras": sum(r[4] == "F" for r in rows),
        "No. machos dados de alta": sum(r[3] == "1" and r[4] == "M" for r in rows),
    }
    for label, count in from_dat.items():
        check("999,999 animals: infogen.res's %r equals genea.dat's count" % label, counts.get(label) == count,
              "%s against %d" % (counts.get(label), count))

    # One line more: refused, the earlier outputs as they were.
    before = open(os.path.join(folder, "geneaord.txt"), "rb").read()
    with open(os.path.join(folder, "genea.txt"), "ab") as longer:
        longer.write(genea.split(b"\r\n", 1)[0] + b"\r\n")
    done, _ = run(args.bin_ordena, folder)
    check("1,000,000 lines: ordena's fatal error", done.returncode == 16 and b"999.999" in done.stderr)
    check("1,000,000 lines: geneaord.txt as it was", open(os.path.join(folder, "geneaord.txt"), "rb").read() == before)
    dat = open(os.path.join(folder, "genea.dat"), "rb").read()
    with open(os.path.join(folder, "geneaord.txt"), "ab") as longer:
        longer.write(before.rsplit(b"\r\n", 2)[-2] + b"\r\n")
    done, _ = run(args.bin_recodifica, folder)
    check("1,000,000 lines: recodifica's fatal error", done.returncode == 16 and b"999.999" in done.stderr)
    check("1,000,000 lines: genea.dat as it was", open(os.path.join(folder, "genea.dat"), "rb").read() == dat)


def faults_past_5000(args, work):
    folder = os.path.join(work, "faults")
    os.makedirs(folder)
    subprocess.run([args.generator, "--animals", "12000", "--seed", "4", "--output-dir", folder,
                    "--fault", "repeated-tattoo", "--fault", "parent-after-offspring"], check=True, capture_output=True)
    want = sorted_lines(open(os.path.join(folder, "genea.txt"), "rb").read())
    run(args.bin_ordena, folder)
    run(args.bin_recodifica, folder)
    report = open(os.path.join(folder, "infogen.res"), "rb").read().decode("cp1252").split("\r\n")
    named = lambda heading: sorted(report[i + 1].split()[1] for i, l in enumerate(report) if l.strip() == heading)
    tattoos = [l[0:11] for l in want]
    bearers = collections.Counter(tattoos)
    repeated = sorted(t.strip() for t in tattoos if bearers[t] > 1)
    latest = {}
    days = [day_number(int(l[45:47]), int(l[48:50]), int(l[51:55])) for l in want]
    for tattoo, day in zip(tattoos, days):
        latest[tattoo] = max(latest.get(tattoo, day), day)
    early = sorted(l[0:11].strip() for l, day in zip(want, days)
                   if any(day <= latest.get(p, day - 1) for p in (l[15:26], l[30:41])))
    check("past 5000: a repeated tattoo found", len(repeated) == 2, repeated)
    check("past 5000: ANIMAL REPETIDO names the bearers of the repeated tattoo",
          named("ERROR: ANIMAL REPETIDO") == repeated, str(named("ERROR: ANIMAL REPETIDO")))
    check("past 5000: an animal born before its parent found", len(early) >= 1)
    born_before = named("AVISO: HIJO NACIDO ANTES QUE PARENTAL")
    check("past 5000: the animals born before a parent are named", born_before == early,
          "%s against %s" % (born_before, early))


def quick_lists(args, work):
    line = b"ES000000001    0              0              01/01/2010  1          F\r\n"
    active = b"".join(b"ES%09d                   0              01/01/2010  1          F\r\n" % i for i in range(3000))
    for name, genea in (("100,000 lines of one tattoo", line * 100000),
                        ("3000 active animals with blank sires and 150,000 blank lines", active + b"\r\n" * 150000)):
        folder = tempfile.mkdtemp(dir=work)
        open(os.path.join(folder, "genea.txt"), "wb").write(genea)
        done, seconds = run(args.bin_ordena, folder, b"")
        print("%s: ordena %.3f s" % (name, seconds))
        check(name + ": ordena ends normally", done.returncode == 0)
        if args.quick_seconds:
            check("%s: ordena within %s s" % (name, args.quick_seconds), seconds <= args.quick_seconds,
                  "%.3f s" % seconds)

    folder = tempfile.mkdtemp(dir=work)
    lines = [b"ES%09d    0              0              01/01/2010  1          F" % i for i in range(6000)]
    for at in (5499, 5998):
        lines[at] = lines[at][:45] + b"01/01/   0" + lines[at][55:]
    open(os.path.join(folder, "genea.txt"), "wb").write(b"".join(l + b"\r\n" for l in lines))
    done, _ = run(args.bin_ordena, folder, b"")
    check("year 0 at lines 5500 and 5999: a pause for each",
          done.stdout.count(b"julday: there is no year zero") == 2, done.stdout[-300:].decode("cp1252"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-ordena", required=True)
    ap.add_argument("--bin-recodifica", required=True)
    ap.add_argument("--generator", required=True)
    ap.add_argument("--seconds", type=float)
    ap.add_argument("--quick-seconds", type=float)
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="whole-list-chain-")
    try:
        quick_lists(args, work)
        faults_past_5000(args, work)
        whole_herd(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit("whole_list_chain: %d failed" % len(failures))


if __name__ == "__main__":
    main()
