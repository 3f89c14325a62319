#!/usr/bin/env python3
"""ordena and prolificidad on inputs past the record limit: wall time and peak
memory of the whole process, the median of several runs, on herds of the
herd generator (seed 5) from 5000 to 999,999 animals (genea.txt, the most
genea.dat holds) and farrowings (partos.txt). ordena sorts and writes the
whole list; prolificidad keeps whole sows. Each run starts from the
same files (the outputs of the run before are left in place, as staff run it
again).

    bench_long_lists.py --build BUILD [--sizes 5000,100000,999999] [--repeats 5]

GNU time (Debian package time) measures the peak memory. BUILD is a release build holding ordena/ordena, prolificidad/prolificidad and
tools/herd_generator/herd_generator. The targets: ordena at 100,000 animals
within 0.3 s and at 999,999 within 1.2 times GNU sort of the same list by
birth date, memory growing linearly with the
list, and nothing slower at 5000 than before.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed_run(program, folder):
    """(seconds, peak KB) of one whole run of the program in the folder. The peak is GNU time's
    (the program's own resident size: a child forked from this script would count its memory)."""
    report = os.path.join(folder, ".peak")
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-o", report, "-f", "%M", program], cwd=folder, input=b"\n" * 4,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit("bench: %s ended with status %d" % (os.path.basename(program), done.returncode))
    return seconds, int(open(report).read().split()[-1])


def measure(program, folder, repeats):
    timed_run(program, folder)  # warm-up: the files in the page cache
    runs = [timed_run(program, folder) for _ in range(repeats)]
    return statistics.median(r[0] for r in runs), max(r[1] for r in runs)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", required=True)
    ap.add_argument("--sizes", default="5000,100000,999999")
    ap.add_argument("--repeats", type=int, default=5)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    ordena = os.path.join(build, "ordena", "ordena")
    prolificidad = os.path.join(build, "prolificidad", "prolificidad")
    generator = os.path.join(build, "tools", "herd_generator", "herd_generator")
    print("%-10s %-13s %10s %10s %10s %10s" % ("records", "program", "median s", "peak MB", "KB/record", "input MB"))
    for size in (int(s) for s in args.sizes.split(",")):
        folder = tempfile.mkdtemp(prefix="bench-long-lists-")
        try:
            subprocess.run([generator, "--animals", str(size), "--farrowings", str(size), "--seed", "5",
                            "--output-dir", folder], check=True, capture_output=True)
            for name, program, data in (("ordena", ordena, "genea.txt"), ("prolificidad", prolificidad, "partos.txt")):
                records = sum(1 for _ in open(os.path.join(folder, data), "rb"))
                seconds, peak_kb = measure(program, folder, args.repeats)
                print("%-10d %-13s %10.3f %10.1f %10.3f %10.1f" % (
                    records, name, seconds, peak_kb / 1024.0, peak_kb / max(records, 1),
                    os.path.getsize(os.path.join(folder, data)) / 1e6))
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
