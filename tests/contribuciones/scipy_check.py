#!/usr/bin/env python3
"""The contributions of contribuciones against an independent solver (SciPy).

    scipy_check.py --bin DIR [--herds N]

Makes random herds of some tens of active boars and sows (random parents among
the earlier animals, so the relationships are those of a real pedigree), with
and without contribuciones.txt (bounds, and merits in some), runs the program
on each in a scratch folder with the litters and rate typed, and reads its
contribuciones.csv. The relationship matrix is recomputed here by the tabular
method in single precision (numpy float32, the same rounding), and the
problem is solved by SciPy's SLSQP from equal contributions:
  without merits, the least 1/2 c'Hc with 0 <= c <= bound and each sex
  summing to 1/2: the program's c must keep the bounds and sums and its
  coancestry must not be above SciPy's (SciPy's is approximate);
  with merits, the greatest mean merit with 1/2 c'Hc at most the ceiling:
  the program's mean merit must not be below SciPy's, nor its coancestry
  above the ceiling.
The litters must sum to K in each sex, within the bounds.
"""
import argparse, os, random, shutil, subprocess, sys, tempfile

try:
    import numpy as np
    from scipy.optimize import minimize
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    from herd_lines import coded_line, crlf
    from reference_matrix import relationships
except ImportError:  # skipped without Debian's python3-scipy, except in CI, where that fails
    print("scipy_check: SciPy is missing (Debian package python3-scipy)", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)


def make_herd(rng, n):
    animals = []
    for i in range(1, n + 1):
        sire = rng.randint(1, i - 1) if i > 6 and rng.random() < 0.9 else 0
        dam = rng.randint(1, i - 1) if i > 6 and rng.random() < 0.9 else 0
        status = 1 if i > n // 3 and rng.random() < 0.85 else 0
        sex = rng.choice("MMFFF")
        animals.append((i, sire, dam, status, sex, "ES%09d" % (i * 7)))
    return animals


def genea_dat(animals):
    return crlf([coded_line(c, s, d, 2020, st, sex, t.rjust(11)) for c, s, d, st, sex, t in animals])


def run_program(exe, animals, listing, keys):
    folder = tempfile.mkdtemp(prefix="contrib-scipy-")
    try:
        open(os.path.join(folder, "genea.dat"), "wb").write(genea_dat(animals))
        if listing is not None:
            open(os.path.join(folder, "contribuciones.txt"), "wb").write(listing)
        p = subprocess.run([exe], cwd=folder, input=keys, capture_output=True, timeout=120)
        if p.returncode != 0:
            raise SystemExit("contribuciones ended with %d: %r" % (p.returncode, p.stderr))
        csv = open(os.path.join(folder, "contribuciones.csv"), "rb").read().decode("latin-1")
        res = open(os.path.join(folder, "contribuciones.res"), "rb").read().decode("latin-1")
    finally:
        shutil.rmtree(folder)
    header, *rows = [line.split(";") for line in csv.split("\r\n") if line]
    column = {name: header.index(name) for name in ("Animal", "Sexo", "Contribución", "Camadas")}
    return {r[column["Animal"]]: (r[column["Sexo"]], float(r[column["Contribución"]].strip('"').replace(",", ".")),
                                  int(r[column["Camadas"]])) for r in rows}, res


def check_herd(exe, rng, number):
    animals = make_herd(rng, rng.randint(25, 60))
    a = relationships(animals)
    cands = [x for x in animals if x[3] == 1]
    boars = [x for x in cands if x[4] == "M"]
    sows = [x for x in cands if x[4] == "F"]
    if not boars or not sows:
        return None
    most = {x[0]: (1 if x[4] == "F" else None) for x in cands}
    merit = {x[0]: 0.0 for x in cands}
    listing = None
    with_merits = number % 3 == 1
    if number % 3 != 0:
        lines = []
        for x in cands:
            m = rng.randint(1, 3) if x[4] == "F" else rng.randint(1, 6)
            g = round(rng.uniform(-5, 15), 2) if with_merits else 0.0
            most[x[0]], merit[x[0]] = m, g
            lines.append("%-11s  %d  %s" % (x[5], m, ("%.2f" % g).replace(".", ",")))
        listing = ("\r\n".join(lines) + "\r\n").encode("latin-1")
    room = [sum(most[x[0]] for x in group) if all(most[x[0]] for x in group) else None for group in (boars, sows)]
    top = min(r for r in room if r is not None)
    k = rng.randint(max(1, top // 2), top)
    keys = b"%d\n" % k + (b"1,5\n" if with_merits else b"") + b"\n"
    got, res = run_program(exe, animals, listing, keys)

    order = boars + sows
    h = np.array([[float(a[x[0], y[0]]) for y in order] for x in order])
    g = np.array([merit[x[0]] for x in order])
    upper = [most[x[0]] / (2.0 * k) if most[x[0]] else None for x in order]
    c = np.array([got[x[5]][1] for x in order])
    litters = [got[x[5]][2] for x in order]
    nb = len(boars)
    problems = []
    for name, part in (("boars", slice(0, nb)), ("sows", slice(nb, None))):
        if abs(c[part].sum() - 0.5) > 1e-9:
            problems.append("%s' contributions sum to %r" % (name, c[part].sum()))
        if sum(litters[part]) != k:
            problems.append("%s' litters sum to %d, K = %d" % (name, sum(litters[part]), k))
    for i, x in enumerate(order):
        if c[i] < 0 or (upper[i] is not None and c[i] > upper[i] + 1e-11):
            problems.append("%s: c = %r outside its bounds" % (x[5], c[i]))
        if most[x[0]] and litters[i] > most[x[0]]:
            problems.append("%s: %d litters, at most %d" % (x[5], litters[i], most[x[0]]))
    coancestry = lambda v: 0.5 * v @ h @ v
    bounds = [(0.0, u) for u in upper]
    sums = [{"type": "eq", "fun": lambda v: v[:nb].sum() - 0.5}, {"type": "eq", "fun": lambda v: v[nb:].sum() - 0.5}]
    start = np.array([0.5 / nb] * nb + [0.5 / len(sows)] * len(sows))
    start = np.minimum(start, [u if u is not None else 1.0 for u in upper])
    if not with_merits:
        best = minimize(coancestry, start, jac=lambda v: h @ v, bounds=bounds, constraints=sums, method="SLSQP",
                        options={"ftol": 1e-15, "maxiter": 2000})
        if coancestry(c) > best.fun + 1e-10:
            problems.append("C = %.12f, SciPy %.12f" % (coancestry(c), best.fun))
    else:
        shown = next(float(line[45:].replace(",", ".")) for line in res.split("\r\n")
                     if line.startswith("Coascendencia máxima"))
        equal = np.array([0.5 / nb] * nb + [0.5 / len(sows)] * len(sows))
        ceiling = coancestry(equal) + 0.015 * (1 - coancestry(equal))
        if abs(shown - ceiling) > 5e-9:
            problems.append("ceiling %.8f, here %.10f" % (shown, ceiling))
        reachable = "Ningún plan" not in res
        if reachable:
            limit = [{"type": "ineq", "fun": lambda v: ceiling - coancestry(v), "jac": lambda v: -(h @ v)}]
            best = minimize(lambda v: -(g @ v), start, jac=lambda v: -g, bounds=bounds, constraints=sums + limit,
                            method="SLSQP", options={"ftol": 1e-15, "maxiter": 2000})
            # SLSQP often stops with a warning next to the optimum: its point is
            # compared whenever it keeps the ceiling.
            if coancestry(best.x) <= ceiling + 1e-10 and g @ c < -best.fun - 1e-7:
                problems.append("mean merit %.9f, SciPy %.9f" % (g @ c, -best.fun))
            if coancestry(c) > ceiling + 1e-10:  # the csv's 12 decimals
                problems.append("C = %.12f above the ceiling %.12f" % (coancestry(c), ceiling))
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--herds", type=int, default=60)
    args = ap.parse_args()
    exe = os.path.join(args.bin, "contribuciones")
    rng = random.Random(2025)
    checked = failed = 0
    for number in range(args.herds):
        problems = check_herd(exe, rng, number)
        if problems is None:
            continue
        checked += 1
        if problems:
            failed += 1
            print("herd %d:" % number, "; ".join(problems))
    print("scipy_check: %d herds, %d failed" % (checked, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
