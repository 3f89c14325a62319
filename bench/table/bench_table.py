#!/usr/bin/env python3
"""The benchmark table of the suite: every program on generated herds of 1000 to
5000 animals (5000 farrowings for prolificidad), wall time and peak memory of
whole processes, the mating program's start-to-menu time next to the bare
tabular loop over a full N x N float matrix (timed in the same run, on the same
genea.dat), and option 6's rows per second.

    bench_table.py --build BUILD --bare BARE_LOOP [--sizes 1000,...] [--repeats 5]

BUILD is a release build of the suite (its programs and the generators
make_bench_herd and make_partos); tools/bench-table.sh makes both and runs this.
Times are medians of the repeats; peak memory is the largest resident size.
"""
import argparse
import math
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROMPT = b"  OPCION ?? \n"  # the menu prompt, a whole screen line


class Measure:
    def __init__(self):
        self.seconds = []
        self.peak_kb = 0

    def add(self, seconds, peak_kb):
        self.seconds.append(seconds)
        self.peak_kb = max(self.peak_kb, peak_kb)

    @property
    def ms(self):
        return statistics.median(self.seconds) * 1000.0


def timed_run(command, folder, keyboard=b""):
    """(seconds, peak KB, stdout) of one whole process, with its own resource usage."""
    start = time.perf_counter()
    process = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    process.stdin.write(keyboard)
    process.stdin.close()
    out = b""
    while chunk := os.read(process.stdout.fileno(), 1 << 16):
        out += chunk
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"bench: {os.path.basename(command[0])} ended with status {process.returncode}")
    return seconds, usage.ru_maxrss, out


def read_until_prompt(process):
    seen = b""
    while not seen.endswith(PROMPT):
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            sys.exit("bench: apareamientos ended before its menu")
        seen += chunk
    return seen


def mating_session(program, folder):
    """Start to the first menu, then option 6: (start-to-menu s, option 6 s, peak KB, rows)."""
    start = time.perf_counter()
    process = subprocess.Popen([program], cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    read_until_prompt(process)
    menu = time.perf_counter() - start
    option_start = time.perf_counter()
    process.stdin.write(b"6\n")
    process.stdin.flush()
    read_until_prompt(process)
    option = time.perf_counter() - option_start
    process.stdin.write(b"9\n\n")
    process.stdin.close()
    while os.read(process.stdout.fileno(), 65536):
        pass
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("bench: apareamientos did not end normally")
    rows = 0
    with open(os.path.join(folder, "genea.res"), "rb") as f:
        for line in f:
            if len(line) == 56:  # a pair's row: 54 columns and CR LF
                rows += 1
    return menu, option, usage.ru_maxrss, rows


def bare_loop(bare, folder):
    seconds, peak, out = timed_run([bare], folder)
    out = out.decode()
    loop_ms = float(re.search(r"loop_ms=([0-9.]+)", out).group(1))
    with_allocation_ms = float(re.search(r"with_allocation_ms=([0-9.]+)", out).group(1))
    return seconds, peak, loop_ms, with_allocation_ms


def prepare_herd(build, folder, animals, seed):
    subprocess.run([os.path.join(build, "bench/pedigree_chain/make_bench_herd"), str(animals), str(seed)],
                   cwd=folder, check=True)
    with open(os.path.join(folder, "partos.txt"), "wb") as out:
        subprocess.run([os.path.join(build, "bench/prolificacy/make_partos"), str(animals), str(seed)],
                       stdout=out, check=True)


def fmt_ms(ms):
    return f"{ms:.0f}" if ms >= 100 else f"{ms:.1f}" if ms >= 10 else f"{ms:.2f}"


def growth(first, last, sizes):
    if first <= 0:
        return "-"
    ratio = last / first
    exponent = math.log(ratio) / math.log(sizes[-1] / sizes[0]) if ratio > 0 else 0
    return f"x{ratio:.1f} (~N^{exponent:.1f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--bare", required=True, help="the bare_tabular_loop executable")
    parser.add_argument("--sizes", default="1000,2000,3000,4000,5000")
    parser.add_argument("--repeats", type=int, default=int(os.environ.get("BENCH_REPEATS", "5")))
    args = parser.parse_args()
    args.build, args.bare = os.path.abspath(args.build), os.path.abspath(args.bare)
    sizes = [int(s) for s in args.sizes.split(",")]
    programs = {name: os.path.join(args.build, name, name)
                for name in ("ordena", "recodifica", "apareamientos", "prolificidad")}

    rows_of = {}
    table = {key: {} for key in ("ordena", "recodifica", "menu", "bare", "bare_alloc", "bare_process",
                                 "apareamientos", "option6", "prolificidad")}
    peaks = {}
    rows = {}
    for size in sizes:
        folder = tempfile.mkdtemp(prefix=f"herd-bench-{size}-")
        try:
            prepare_herd(args.build, folder, size, 1)
            measures = {key: Measure() for key in table}
            for _ in range(args.repeats):
                for name, keyboard in (("ordena", b"\n" * 8), ("recodifica", b"\n"), ("prolificidad", b"\n")):
                    s, kb, _ = timed_run([programs[name]], folder, keyboard)
                    measures[name].add(s, kb)
                s, menu_kb, _ = timed_run([programs["apareamientos"]], folder, b"9\n\n")
                measures["apareamientos"].add(s, menu_kb)
                menu, option, kb, row_count = mating_session(programs["apareamientos"], folder)
                measures["menu"].add(menu, menu_kb)
                measures["option6"].add(option, kb)
                rows[size] = row_count
                s, kb, loop_ms, alloc_ms = bare_loop(args.bare, folder)
                measures["bare"].add(loop_ms / 1000.0, kb)
                measures["bare_alloc"].add(alloc_ms / 1000.0, kb)
                measures["bare_process"].add(s, kb)
            with open(os.path.join(folder, "genea.dat"), "rb") as f:
                rows_of[size] = sum(1 for _ in f)
            for key, measure in measures.items():
                table[key][size] = measure.ms
                peaks.setdefault(key, {})[size] = measure.peak_kb
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    last = sizes[-1]
    print(f"Benchmark table: release build, median of {args.repeats} runs, generated herds "
          f"(make_bench_herd, make_partos, seed 1); genea.dat of each size made by ordena and recodifica.")
    print(f"genea.dat animals: " + ", ".join(f"{rows_of[s]}" for s in sizes) + "; partos.txt records = size.")
    print()
    header = "| measure | " + " | ".join(f"N={s}" for s in sizes) + " | growth " + \
             f"{sizes[0]}->{last} | peak memory at {last} |"
    print(header)
    print("|" + "---|" * (len(sizes) + 3))
    labels = [
        ("ordena, whole run (ms)", "ordena"),
        ("recodifica, whole run (ms)", "recodifica"),
        ("prolificidad, whole run (ms)", "prolificidad"),
        ("apareamientos, start to exit at the first menu (ms)", "apareamientos"),
        ("apareamientos, start to menu (ms)", "menu"),
        ("bare tabular loop, full NxN float matrix, loop only (ms)", "bare"),
        ("bare tabular loop, allocation + loop (ms)", "bare_alloc"),
        ("bare tabular loop, whole process (ms)", "bare_process"),
    ]
    for label, key in labels:
        cells = [fmt_ms(table[key][s]) for s in sizes]
        print(f"| {label} | " + " | ".join(cells) + f" | {growth(table[key][sizes[0]], table[key][last], sizes)} | "
              f"{peaks[key][last] / 1024:.0f} MB |")
    rates = [rows[s] / (table["option6"][s] / 1000.0) / 1e6 if table["option6"][s] > 0 else 0 for s in sizes]
    print("| apareamientos option 6 (million rows/s) | " + " | ".join(f"{r:.1f}" for r in rates) +
          f" | rows: {rows[sizes[0]]} -> {rows[last]} | - |")
    print("| apareamientos option 6, time (ms) | " + " | ".join(fmt_ms(table["option6"][s]) for s in sizes) +
          f" | {growth(table['option6'][sizes[0]], table['option6'][last], sizes)} | "
          f"{peaks['option6'][last] / 1024:.0f} MB (whole session) |")
    ratio = table["menu"][last] / table["bare_process"][last] if table["bare_process"][last] else 0
    print()
    print(f"At N={last}: apareamientos start to menu {fmt_ms(table['menu'][last])} ms; the bare loop over a full "
          f"{last}x{last} float matrix takes {fmt_ms(table['bare'][last])} ms for the loop alone and "
          f"{fmt_ms(table['bare_process'][last])} ms as a whole process (ratio start-to-menu / bare process "
          f"{ratio:.2f}).")
    return 0


if __name__ == "__main__":
    sys.exit(main())
