#!/usr/bin/env python3
"""Past 5000 animals, the chain keeps every active animal's inbreeding: on
generated herds of more than 5000 animals whose active animals and ancestors
fit in the mating program's 5000, ordena, recodifica and apareamientos
(option 1, after its notice at the start of genea.res) give each active animal
the inbreeding computed here from the whole genea.txt, by the method of
Meuwissen and Luo (1992), independent of the programs' relationship matrix.

    whole_list_inbreeding.py --bin-ordena P --bin-recodifica P --bin-apareamientos P --generator P
                             [--herd ANIMALS:SEED ...]
"""
import argparse
import heapq
import os
import shutil
import subprocess
import sys
import tempfile

UNKNOWN = "0" + " " * 10


def day_number(day, month, year):
    """The Gregorian day number (valid dates only: the generated herds have no other)."""
    a = (14 - month) // 12
    y, m = year + 4800 - a, month + 12 * a - 3
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def read_genea(path):
    animals = []
    for line in open(path, "rb").read().decode("cp1252").split("\r\n"):
        if not line:
            continue
        line = line.ljust(69)
        animals.append({"tattoo": line[0:11], "sire": line[15:26], "dam": line[30:41],
                        "day": day_number(int(line[45:47]), int(line[48:50]), int(line[51:55])),
                        "active": line[57] == "1"})
    return animals


def whole_list_inbreeding(animals):
    """F of every active animal, the list in birth order and parents found as recodifica finds them."""
    order = sorted(range(len(animals)), key=lambda i: animals[i]["day"])  # stable, as ordena sorts
    listed = [animals[i] for i in order]
    code = {}
    for position, animal in enumerate(listed, start=1):
        code[animal["tattoo"]] = position  # the last one bearing the tattoo
    def parent(field):
        return 0 if field == UNKNOWN else code.get(field, 0)
    sire = [0] + [parent(a["sire"]) for a in listed]
    dam = [0] + [parent(a["dam"]) for a in listed]
    inbreeding = {0: -1.0}
    within = {}

    def f_of(i):
        # Meuwissen and Luo: F(i) = sum over i's ancestors j (i included) of L(i,j)^2 D(j), minus 1.
        if i in inbreeding:
            return inbreeding[i]
        for j in (sire[i], dam[i]):
            if j:
                f_of(j)
        share = {i: 1.0}
        heap = [-i]
        total = 0.0
        while heap:
            j = -heapq.heappop(heap)
            r = share.pop(j)
            total += r * r * within[j]
            for p in (sire[j], dam[j]):
                if p:
                    if p not in share:
                        heapq.heappush(heap, -p)
                        share[p] = 0.0
                    share[p] += 0.5 * r
        inbreeding[i] = total - 1.0
        return inbreeding[i]

    def prepare(i):
        # Mendelian sampling variance of i, from its parents' F (-1 for an unknown parent).
        within[i] = 0.5 - 0.25 * (inbreeding[sire[i]] + inbreeding[dam[i]])

    sys.setrecursionlimit(100000)
    result = {}
    for i in range(1, len(listed) + 1):
        if not listed[i - 1]["active"]:
            continue
        stack = [i]
        needed = []
        seen = set()
        while stack:
            j = stack.pop()
            if j in seen or j in inbreeding:
                continue
            seen.add(j)
            needed.append(j)
            stack += [p for p in (sire[j], dam[j]) if p]
        for j in sorted(needed):
            for p in (sire[j], dam[j]):
                if p and p not in inbreeding:
                    raise SystemExit("a parent listed after its offspring")
            prepare(j)
            f_of(j)
        result[listed[i - 1]["tattoo"]] = inbreeding[i]
    return result


def chain_inbreeding(args, folder):
    for program in (args.bin_ordena, args.bin_recodifica):
        subprocess.run([program], cwd=folder, input=b"\n\n", capture_output=True, check=True)
    subprocess.run([args.bin_apareamientos], cwd=folder, input=b"1\n9\n\n", capture_output=True, check=True)
    lines = open(os.path.join(folder, "genea.res"), "rb").read().decode("cp1252").split("\r\n")
    if not lines[0].startswith("AVISO: genea.dat tiene"):
        raise SystemExit("genea.res does not start with the mating program's notice: %r" % lines[0][:80])
    rows = lines[4:]
    found = {}
    for row in rows:
        if row.strip():
            found[row[3:14]] = float(row[14:22])
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin-ordena", required=True)
    ap.add_argument("--bin-recodifica", required=True)
    ap.add_argument("--bin-apareamientos", required=True)
    ap.add_argument("--generator", required=True)
    ap.add_argument("--herd", action="append", default=[])
    args = ap.parse_args()
    failures = 0
    for herd in args.herd or ["6000:5", "10000:5"]:
        animals, seed = herd.split(":")
        folder = tempfile.mkdtemp(prefix="whole-list-")
        try:
            subprocess.run([args.generator, "--animals", animals, "--seed", seed, "--output-dir", folder],
                           check=True, capture_output=True)
            expected = whole_list_inbreeding(read_genea(os.path.join(folder, "genea.txt")))
            got = chain_inbreeding(args, folder)
            missing = sorted(set(expected) - set(got))
            wrong = [t for t in expected if t in got and abs(got[t] - expected[t]) > 0.00006]
            largest = max((abs(got[t] - expected[t]) for t in expected if t in got), default=0.0)
            print("%s animals (seed %s): %d active, %d missing after the chain, %d with another F,"
                  " largest difference %.6f" % (animals, seed, len(expected), len(missing), len(wrong), largest))
            failures += bool(missing or wrong)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    if failures:
        sys.exit("whole_list_inbreeding: %d herds differ" % failures)


if __name__ == "__main__":
    main()
