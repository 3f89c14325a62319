#!/usr/bin/env python3
"""The plans of cubriciones against an independent exact solver (SciPy's milp).

    scipy_check.py --bin DIR [--herds N]

Makes random herds of some tens of active sows and boars (random parents among
the earlier animals, so the relationships are those of a real pedigree), with
and without cubriciones.txt, runs the program on each in a scratch folder and
reads its cubriciones.csv. The relationship matrix is recomputed here by the
tabular method in single precision (numpy float32, the same rounding), and
the goals are solved as integer programs:
  1. the most sows mated (every sow her first mating before any a second);
  2. the most matings among such plans;
  3. the least value v such that a plan with as many sows mated and as many
     matings fits with pairs of fxy <= v;
  4. the least sum of fxy among such plans.
The program's plan must keep every limit, have as many sows mated and as many
matings, exactly v as its largest fxy, and a sum equal to the optimum (to the
solver's tolerance).
"""
import argparse, os, random, shutil, subprocess, sys, tempfile
from fractions import Fraction

try:
    import numpy as np
    from scipy.optimize import milp, LinearConstraint, Bounds
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
    from herd_lines import coded_line, crlf
    from reference_matrix import relationships
except ImportError:  # skipped without Debian's python3-scipy, except in CI, where that fails
    print("scipy_check: SciPy is missing (Debian package python3-scipy)", file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else 77)


def make_herd(rng, n):
    animals = []
    for i in range(1, n + 1):
        sire = rng.randint(1, i - 1) if i > 8 and rng.random() < 0.9 else 0
        dam = rng.randint(1, i - 1) if i > 8 and rng.random() < 0.9 else 0
        status = 1 if i > n // 3 and rng.random() < 0.8 else 0
        sex = rng.choice("MFFF") if rng.random() < 0.97 else " "
        animals.append((i, sire, dam, status, sex, "ES%09d" % (i * 7)))
    return animals


def solve(fxy, m, l, allowed, goal, mated=None, count=None):
    """The optimum of `goal` ("mated", "count" or "sum") over the plans with the
    allowed pairs, at least `mated` sows mated and exactly `count` matings when
    given; None when there is no such plan. Variables: x per allowed pair, then
    y per sow (1 only when she has a mating)."""
    S, B = fxy.shape
    idx = [(i, j) for i in range(S) for j in range(B) if allowed[i, j]]
    n = len(idx) + S
    A_s = np.zeros((S, n))
    A_b = np.zeros((B, n))
    A_y = np.zeros((S, n))
    for k, (i, j) in enumerate(idx):
        A_s[i, k] = 1
        A_b[j, k] = 1
        A_y[i, k] = -1
    for i in range(S):
        A_y[i, len(idx) + i] = 1
    cons = [LinearConstraint(A_s, 0, m), LinearConstraint(A_b, 0, l), LinearConstraint(A_y, -np.inf, 0)]
    x_sum = np.concatenate([np.ones(len(idx)), np.zeros(S)])
    y_sum = np.concatenate([np.zeros(len(idx)), np.ones(S)])
    if mated is not None:
        cons.append(LinearConstraint(y_sum.reshape(1, -1), mated, np.inf))
    if count is not None:
        cons.append(LinearConstraint(x_sum.reshape(1, -1), count, count))
    c = {"mated": -y_sum, "count": -x_sum,
         "sum": np.concatenate([np.array([float(fxy[i, j]) for i, j in idx]), np.zeros(S)])}[goal]
    r = milp(c, constraints=cons, integrality=np.ones(n), bounds=Bounds(0, 1), options={"mip_rel_gap": 0})
    if r.status != 0:
        return None
    return r.fun if goal == "sum" else int(round(-r.fun))


def check(exe, rng, round_number):
    animals = make_herd(rng, rng.randint(40, 90))
    a = relationships(animals)
    folder = tempfile.mkdtemp(prefix="cub-scipy-")
    try:
        with open(os.path.join(folder, "genea.dat"), "wb") as f:
            f.write(crlf([coded_line(code, sire, dam, 2020, status, sex, tattoo.rjust(11))
                          for code, sire, dam, status, sex, tattoo in animals]))
        sows = [x for x in animals if x[3] == 1 and x[4] == "F"]
        boars = [x for x in animals if x[3] == 1 and x[4] == "M"]
        use_list = round_number % 2 == 1
        if use_list:
            sows = [x for x in sows if rng.random() < 0.8]
            boars = [x for x in boars if rng.random() < 0.8]
            m = [rng.randint(1, 3) for _ in sows]
            # Few places in every other list, where first matings come before second ones.
            l = [rng.randint(1, 4 if round_number % 4 == 1 else 1) for _ in boars]
            lines = ["%s    %d" % (x[5], k) for x, k in zip(sows, m)] + ["%s    %d" % (x[5], k) for x, k in zip(boars, l)]
            rng.shuffle(lines)
            open(os.path.join(folder, "cubriciones.txt"), "wb").write("".join(s + "\r\n" for s in lines).encode())
        else:
            m = [1] * len(sows)
            L = -(-len(sows) // len(boars)) if boars else 0
            l = [L] * len(boars)
        p = subprocess.run([exe], cwd=folder, input=b"\n", capture_output=True)
        assert p.returncode == 0, p.stderr
        rows = open(os.path.join(folder, "cubriciones.csv"), "rb").read().decode("latin-1").split("\r\n")[1:-1]
    finally:
        shutil.rmtree(folder)

    S, B = len(sows), len(boars)
    fxy = np.zeros((S, B), dtype=np.float32)
    for i, s in enumerate(sows):
        for j, b in enumerate(boars):
            fxy[i, j] = np.float32(0.5) * a[s[0], b[0]]
    sow_of = {x[5]: i for i, x in enumerate(sows)}
    boar_of = {x[5]: j for j, x in enumerate(boars)}
    plan = [(sow_of[r.split(";")[0]], boar_of[r.split(";")[2]]) for r in rows]
    assert len(set(plan)) == len(plan), "a pair twice"
    for i in range(S):
        assert sum(1 for p_ in plan if p_[0] == i) <= m[i]
    for j in range(B):
        assert sum(1 for p_ in plan if p_[1] == j) <= l[j]

    if S == 0 or B == 0:
        assert not plan
        return 0
    m, l = np.array(m), np.array(l)
    everything = np.ones((S, B), dtype=bool)
    mated = solve(fxy, m, l, everything, "mated")
    count = solve(fxy, m, l, everything, "count", mated=mated)
    assert len(set(i for i, _ in plan)) == mated, (len(set(i for i, _ in plan)), mated)
    assert len(plan) == count, (len(plan), count)
    values = sorted(set(float(v) for v in fxy.flat))
    lo, hi = 0, len(values) - 1  # the least value that keeps as many sows mated and matings
    while lo < hi:
        mid = (lo + hi) // 2
        if solve(fxy, m, l, fxy <= values[mid], "count", mated=mated) == count:
            hi = mid
        else:
            lo = mid + 1
    bar = values[lo] if count else 0.0
    largest = max((float(fxy[i, j]) for i, j in plan), default=0.0)
    assert largest == bar, (largest, bar)
    least = solve(fxy, m, l, fxy <= bar, "sum", mated=mated, count=count)
    plan_sum = sum(Fraction(float(fxy[i, j])) for i, j in plan)
    assert abs(float(plan_sum) - least) <= 1e-9, (float(plan_sum), least)
    return len(plan)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--herds", type=int, default=24)
    args = ap.parse_args()
    exe = os.path.join(os.path.abspath(args.bin), "cubriciones")
    rng = random.Random(20261223)
    total = 0
    for k in range(args.herds):
        total += check(exe, rng, k)
    print("%d herds, %d matings planned: every plan optimal" % (args.herds, total))


if __name__ == "__main__":
    sys.exit(main())
