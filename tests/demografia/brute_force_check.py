#!/usr/bin/env python3
"""fa and Nec of demografia against a brute force written from their definitions.

    brute_force_check.py FIGURES_DUMP

Makes small random herds (seeded), works out with exact fractions the ancestors
chosen one at a time (gene flow with the chosen ancestors, marginal
contributions, ties to the lowest row, animals before phantoms), fa, the fewest
ancestors explaining half, and the mean increase in coancestry over the pairs of
the reference population from the tabular relationship matrix; then compares
every figure with what FIGURES_DUMP (the program's own code) prints.
"""
import math, random, subprocess, sys
from fractions import Fraction as Fr

HALF = Fr(1, 2)
LEAST = Fr(1, 10**12)


def reference(ped):
    active = [r for r in range(1, len(ped)) if ped[r][2] == 1]
    return active or list(range(1, len(ped)))


def founder(ped, r):
    return ped[r][0] == 0 and ped[r][1] == 0


def flow(ped, start, chosen):
    """q of every candidate: ('animal', row) or (slot, row) for an unknown parent."""
    received = [Fr(0)] * len(ped)
    q = {}
    for r in range(len(ped) - 1, 0, -1):
        total = start[r] + received[r]
        if founder(ped, r):
            q[("animal", r)] = total
            continue
        q[("animal", r)] = received[r]
        passed = start[r] if ("animal", r) in chosen else total
        for slot, p in (("sire", ped[r][0]), ("dam", ped[r][1])):
            if p:
                received[p] += passed / 2
            else:
                q[(slot, r)] = passed / 2
    return q


def origins(ped, chosen):
    b = [Fr(0)] * len(ped)
    for r in range(1, len(ped)):
        if founder(ped, r):
            continue
        for slot, p in (("sire", ped[r][0]), ("dam", ped[r][1])):
            if p:
                b[r] += HALF * (1 if ("animal", p) in chosen else b[p])
            else:
                b[r] += HALF * (1 if (slot, r) in chosen else 0)
    return b


def tie_order(candidate):
    kind, row = candidate
    return (0 if kind == "animal" else 1, row, 0 if kind in ("animal", "sire") else 1)


def ancestors(ped):
    ref = reference(ped)
    start = [Fr(0)] * len(ped)
    for r in ref:
        start[r] = Fr(1, len(ref))
    raw = flow(ped, start, set())
    chosen, order = set(), []
    while True:
        q, b = flow(ped, start, chosen), origins(ped, chosen)
        p = {k: v * (1 - b[k[1]]) if k[0] == "animal" else v for k, v in q.items() if k not in chosen}
        if not p:
            break
        largest = max(p.values())
        if largest <= LEAST:
            break
        pick = min((k for k, v in p.items() if v == largest), key=tie_order)
        order.append((pick, raw[pick], largest))
        chosen.add(pick)
    assert sum(v for _, _, v in order) == 1, order
    fa = 1 / sum(v * v for _, _, v in order)
    total, half = Fr(0), None
    for i, v in enumerate(sorted((v for _, _, v in order), reverse=True)):
        total += v
        if total >= HALF:
            half = i + 1
            break
    return fa, half, order


def coancestry_increase(ped):
    n = len(ped) - 1
    a = [[Fr(0)] * (n + 1) for _ in range(n + 1)]
    for i in range(1, n + 1):
        s, d = ped[i][0], ped[i][1]
        a[i][i] = 1 + HALF * a[s][d] if s and d else Fr(1)
        for j in range(i + 1, n + 1):
            sj, dj = ped[j][0], ped[j][1]
            a[i][j] = a[j][i] = HALF * ((a[i][sj] if sj else 0) + (a[i][dj] if dj else 0))
    t = [Fr(0)] * (n + 1)
    for r in range(1, n + 1):
        t[r] = sum(((1 + t[p]) / 2 for p in ped[r][:2] if p), Fr(0))
    ref = reference(ped)
    increases = []
    for x in range(len(ref)):
        for y in range(x + 1, len(ref)):
            j, k = ref[x], ref[y]
            g = (t[j] + t[k]) / 2
            if g > 0:
                c = a[j][k] / 2
                increases.append(1.0 - math.pow(float(1 - c), 1.0 / float(g)))
    if not increases:
        return None, None
    mean = math.fsum(increases) / len(increases)
    return mean, (1 / (2 * mean) if mean > 0 else None)


def random_herd(rng):
    n = rng.randint(1, 24)
    ped = [None]
    for r in range(1, n + 1):
        def parent():
            return 0 if r == 1 or rng.random() < 0.3 else rng.randint(max(1, r - 8), r - 1)
        s, d = parent(), parent()
        if rng.random() < 0.04 and s:
            d = s  # a selfing
        ped.append((s, d, 1 if rng.random() < 0.4 else 0))
    return ped


def close(got, want, what, rel=1e-12):
    if want is None or got is None:
        if got is not want:
            raise AssertionError("%s: program %r, brute force %r" % (what, got, want))
    elif abs(got - float(want)) > rel * abs(float(want)) + 1e-300:
        raise AssertionError("%s: program %.17g, brute force %.17g" % (what, got, float(want)))


def run(dump, ped):
    text = "".join("%d %d %d\n" % row for row in ped[1:])
    out = subprocess.run([dump], input=text.encode(), capture_output=True, check=True).stdout.decode()
    figures, chosen = {}, []
    for line in out.splitlines():
        f = line.split()
        if f[0] == "chosen":
            chosen.append(((f[1], int(f[2])), float(f[3]), float(f[4]), float(f[5])))
        else:
            figures[f[0]] = None if f[1] == "none" else float(f[1])
    return figures, chosen


def main():
    dump = sys.argv[1]
    rng = random.Random(17)
    herds = [random_herd(rng) for _ in range(400)]
    herds.append([None])  # no animal: nothing is defined
    for number, ped in enumerate(herds):
        where = "herd %d %r" % (number, ped[1:])
        figures, chosen = run(dump, ped)
        if len(ped) == 1:
            assert all(v is None for v in figures.values()) and not chosen, where
            continue
        fa, half, order = ancestors(ped)
        assert [c[0] for c in chosen] == [k for k, _, _ in order], "%s: chosen %r, brute force %r" % (
            where, [c[0] for c in chosen], [k for k, _, _ in order])
        cumulated = Fr(0)
        for (_, raw, p, cum), (_, want_raw, want_p) in zip(chosen, order):
            cumulated += want_p
            close(raw, want_raw, where + " q")
            close(p, want_p, where + " p")
            close(cum, cumulated, where + " cumulated")
        close(figures["fa"], fa, where + " fa")
        close(figures["half"], half, where + " half")
        dc, nec = coancestry_increase(ped)
        close(figures["dc"], dc, where + " mean dC", 1e-11)
        close(figures["nec"], nec, where + " Nec", 1e-11)
    print("%d herds agree" % len(herds))


if __name__ == "__main__":
    main()
