#!/usr/bin/env python3
"""evaluacion as a whole process on herds of the herd generator (with the
optional fields of partos.txt: dates, herds, parities): wall time and peak
memory, the median of several runs, interleaved.

    bench_evaluacion.py --build BUILD [--repeats 3] [--only NAME]

The herds: the sample herd (examples/) with REML; 20,000 animals (seed 7,
50,000 farrowings asked) with REML; 100,000 animals (seed 1, 250,000
farrowings asked) with h² = 0.1 and c² = 0.1 typed. The seconds are the whole
process's, the peak memory GNU time's (Debian package time). Targets: the sample herd within 1 s,
20,000 with REML within 60 s, 100,000 with given ratios (every EBV and
accuracy exact) within 10 s.

Measured (AMD EPYC, 15 cores shared with other work, 8 threads used; the
seconds of a shared machine vary by a fifth from run to run), medians of 3
interleaved runs, before: the engine with Eigen's simplicial factor whole
(one run each), after: the factor's nearly full last block worked dense:

    herd                          before            after
    sample herd, REML             0.08 s, 9 MB      0.11 s, 10 MB
    20,000 animals, REML          24.5 s, 85 MB     1.9 s, 104 MB
    100,000 animals, ratios       135 s, 0.75 GB    4.3 s, 0.67 GB

(100,000 animals: 164,872 equations, 249,705 records; a dense block of
about 7200 equations, 0.42 GB of the peak.)
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def timed_run(program, folder, keys):
    """(seconds, peak KB) of one whole run in the folder, answering with `keys`."""
    report = os.path.join(folder, ".peak")
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-o", report, "-f", "%M", program], cwd=folder, input=keys,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("bench: evaluacion ended with status %d in %s" % (done.returncode, folder))
    return seconds, int(open(report).read().split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--repeats", type=int, default=3)
    parser.add_argument("--only", help="sample, 20000 or 100000")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    program = os.path.join(build, "evaluacion", "evaluacion")
    generator = os.path.join(build, "tools", "herd_generator", "herd_generator")
    reml, ratios = b"\n\n", b"0,1\n0,1\n\n"
    herds = [("sample", None, None, reml), ("20000", 7, 50000, reml), ("100000", 1, 250000, ratios)]
    if args.only:
        herds = [h for h in herds if h[0] == args.only]
    with tempfile.TemporaryDirectory() as scratch:
        folders = {}
        for name, seed, farrowings, _ in herds:
            folder = os.path.join(scratch, name)
            os.makedirs(folder)
            if seed is None:
                for f in ("genea.txt", "partos.txt"):
                    shutil.copy(os.path.join(ROOT, "examples", f), folder)
            else:
                subprocess.run([generator, "--animals", name, "--seed", str(seed), "--farrowings", str(farrowings),
                                "--farrowing-fields", "--output-dir", folder], check=True, stdout=subprocess.DEVNULL)
            folders[name] = folder
        runs = {name: [] for name, *_ in herds}
        for _ in range(args.repeats):
            for name, _, _, keys in herds:
                runs[name].append(timed_run(program, folders[name], keys))
        for name, _, _, keys in herds:
            seconds = statistics.median(s for s, _ in runs[name])
            peak = statistics.median(k for _, k in runs[name]) / 1024.0
            how = "REML" if keys == reml else "h2 0.1, c2 0.1"
            print("%-7s %-15s %7.2f s  %7.0f MB" % (name, how, seconds, peak))


if __name__ == "__main__":
    main()
