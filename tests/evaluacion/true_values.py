#!/usr/bin/env python3
"""The EBVs of evaluacion against the generator's true breeding values.

    true_values.py --bin BUILD_DIR [--animals N] [--farrowings M] [--keys KEYS]

Generates a herd with the optional partos fields and the animals' true values
(tools/herd_generator --farrowing-fields --true-values), runs evaluacion on it
(REML unless --keys gives the ratios), and prints the correlation of the EBVs
with the true values for every animal and for the young ones (born in the last
two birth years of genea.txt, which have no records of their own: their EBVs
come from their relatives alone), with the mean accuracy of each set. Fails
when the young animals' correlation is not clearly above zero, or falls far
below what their mean accuracy promises (the correlation of an EBV with the
true value is its accuracy, on average over the animals).
"""
import argparse, csv, os, shutil, subprocess, sys, tempfile


def correlation(xs, ys):
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / (sxx * syy) ** 0.5


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--animals", type=int, default=6000)
    ap.add_argument("--farrowings", type=int, default=12000)
    ap.add_argument("--keys", default="\n\n")
    args = ap.parse_args()
    args.bin = os.path.abspath(args.bin)
    folder = tempfile.mkdtemp(prefix="evaluacion-true-")
    try:
        subprocess.run([os.path.join(args.bin, "tools", "herd_generator", "herd_generator"), "--animals",
                        str(args.animals), "--farrowings", str(args.farrowings), "--farrowing-fields", "--true-values",
                        os.path.join(folder, "verdad.txt"), "--output-dir", folder], check=True,
                       stdout=subprocess.DEVNULL)
        p = subprocess.run([os.path.join(args.bin, "evaluacion", "evaluacion")], cwd=folder,
                           input=args.keys.encode(), capture_output=True)
        if p.returncode != 0:
            print("evaluacion ended with", p.returncode, p.stderr.decode("cp1252"))
            return 1
        truth = dict(line.split(";") for line in open(os.path.join(folder, "verdad.txt")).read().split("\n") if line)
        rows = []
        for line in open(os.path.join(folder, "evaluacion.csv"), encoding="cp1252").read().split("\n")[1:]:
            if not line.strip():
                continue
            f = next(csv.reader([line.rstrip("\r")], delimiter=";"))
            animal = f[0].strip('"=')
            year = int(f[3][-4:]) if f[3] else 0
            rows.append((animal, year, int(f[5]), float(f[6].replace(",", ".")), float(f[7].replace(",", "."))))
    finally:
        shutil.rmtree(folder)
    last = max(r[1] for r in rows)
    young = [r for r in rows if r[1] >= last - 1 and r[2] == 0]
    for name, chosen in (("all animals", rows), ("young animals", young)):
        r = correlation([c[3] for c in chosen], [float(truth[c[0]]) for c in chosen])
        accuracy = sum(c[4] for c in chosen) / len(chosen)
        print(f"{name}: {len(chosen)}, correlation of EBV with the true value {r:.3f}, mean accuracy {accuracy:.3f}")
    r_young = correlation([c[3] for c in young], [float(truth[c[0]]) for c in young])
    accuracy_young = sum(c[4] for c in young) / len(young)
    if r_young < 0.2 or r_young < accuracy_young - 0.15:
        print("the young animals' EBVs follow their true values less than their accuracy promises")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
