"""The relationship matrix of a small herd by the plain tabular method in
single precision (numpy float32, rounded as the mating program rounds), the
reference of the checks against SciPy.

    a = relationships([(code, sire, dam, ...), ...])   # codes 1..n in order; 0 unknown
    a[i, j]                                            # relationship of animals i and j
"""
import numpy as np


def relationships(animals):
    n = len(animals)
    a = np.zeros((n + 1, n + 1), dtype=np.float32)
    half = np.float32(0.5)
    sire = [0] + [x[1] for x in animals]
    dam = [0] + [x[2] for x in animals]
    for i in range(1, n + 1):
        s, d = sire[i], dam[i]
        a[i, i] = np.float32(1) + half * a[s, d] if s and d else np.float32(1)
        for j in range(i + 1, n + 1):
            sj, dj = sire[j], dam[j]
            if sj and dj:
                v = half * np.float32(a[i, dj] + a[i, sj])
            elif dj:
                v = half * a[i, dj]
            elif sj:
                v = half * a[i, sj]
            else:
                v = np.float32(0)
            a[i, j] = a[j, i] = v
    return a
