#!/usr/bin/env python3
"""The whole herd-book through the suite: on generated herds of 60,000 and
999,999 animals (the most genea.dat holds), the chain (ordena, recodifica)
and each program that reads the whole genea.dat (apareamientos, which takes
its 5000, and certificados for every active animal, cubriciones,
contribuciones, demografia), each as a whole process: wall seconds, peak
memory, exit status. The programs run in list order in one folder, answered
with the keys that end them (their program.json's "quit").

    bench_whole_herd.py --build BUILD [--sizes 60000,999999] [--seed 7] [--timeout 600]
                        [--memory-limit-mb 4096]

GNU time (Debian package time) measures the peak memory. Each program runs
under a memory limit (4 GiB by default), so that a program that would hold a
dense matrix of the whole herd-book stops with its error instead of swapping
the machine; a run that fails or is cut by --timeout is printed with its
status. The targets: ordena + recodifica on 999,999 animals within 10 s;
certificados, cubriciones, contribuciones and demografia on 60,000 animals
within 60 s each; every peak within 2 GiB.
"""
import argparse
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

PROGRAMS = ["ordena", "recodifica", "apareamientos", "certificados", "cubriciones", "contribuciones", "demografia"]


def quit_keys(root, program):
    return json.load(open(os.path.join(root, program, "program.json"), encoding="utf-8"))["quit"].encode("cp1252")


def timed_run(program, folder, keys, timeout, memory_limit):
    """(seconds, peak MB, status) of one whole run; status None when cut by the timeout."""
    report = os.path.join(folder, ".peak")
    limit = memory_limit * 1024 * 1024

    def bounded():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))

    start = time.perf_counter()
    try:
        done = subprocess.run(["/usr/bin/time", "-o", report, "-f", "%M", program], cwd=folder, input=keys,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=timeout,
                              preexec_fn=bounded)
        status = done.returncode
    except subprocess.TimeoutExpired:
        status = None
    seconds = time.perf_counter() - start
    try:
        peak = int(open(report).read().split()[-1]) / 1024.0
    except (OSError, ValueError, IndexError):
        peak = float("nan")
    return seconds, peak, status


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", required=True)
    ap.add_argument("--sizes", default="60000,999999")
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--timeout", type=float, default=600)
    ap.add_argument("--memory-limit-mb", type=int, default=4096)
    args = ap.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    build = os.path.abspath(args.build)
    generator = os.path.join(build, "tools", "herd_generator", "herd_generator")
    print("%-8s %-15s %10s %10s %8s" % ("animals", "program", "wall s", "peak MB", "status"))
    for size in (int(s) for s in args.sizes.split(",")):
        folder = tempfile.mkdtemp(prefix="bench-whole-herd-")
        try:
            subprocess.run([generator, "--animals", str(size), "--seed", str(args.seed), "--output-dir", folder],
                           check=True, capture_output=True)
            chain = 0.0
            for program in PROGRAMS:
                binary = os.path.join(build, program, program)
                seconds, peak, status = timed_run(binary, folder, quit_keys(root, program), args.timeout,
                                                  args.memory_limit_mb)
                if program in ("ordena", "recodifica"):
                    chain += seconds
                print("%-8d %-15s %10.2f %10.1f %8s" % (size, program, seconds, peak,
                                                        "timeout" if status is None else status))
                sys.stdout.flush()
                if program == "recodifica":
                    print("%-8d %-15s %10.2f" % (size, "ordena+recod.", chain))
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
