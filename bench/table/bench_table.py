#!/usr/bin/env python3
"""The benchmark table of the suite: every program of programs.txt on herds of
1000 to 5000 animals (and as many farrowings, at most) made by the herd
generator, wall time and peak memory of whole processes, each program run in
the order of programs.txt with the keys of its program.json that end it at the
first chance; then the mating program's start-to-menu time next to the bare
tabular loop over a full N x N float matrix (timed in the same run, on the same
genea.dat), and option 6's rows per second; at the largest size, the start with
and without huge pages, on every processor and pinned to --pinned-cpus, and
with a large earlier genea.res (bench/mating/start_to_menu.py).

    bench_table.py --build BUILD --bare BARE_LOOP [--sizes 1000,...] [--repeats 5] [--pinned-cpus 0,1]

BUILD is a release build of the suite (its programs and tools/herd_generator);
tools/bench-table.sh makes both and runs this. Times are medians of the
repeats; peak memory is the largest resident size.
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import programs as suite  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "mating"))
import start_to_menu as startup  # noqa: E402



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


def mating_session(program, folder):
    """Start to the first menu, then option 6: (start-to-menu s, option 6 s, peak KB, rows)."""
    start = time.perf_counter()
    process = subprocess.Popen([program], cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    startup.read_until_prompt(process)
    menu = time.perf_counter() - start
    option_start = time.perf_counter()
    process.stdin.write(b"6\n")
    process.stdin.flush()
    startup.read_until_prompt(process)
    option = time.perf_counter() - option_start
    peak_kb = startup.leave(process)
    rows = 0
    with open(os.path.join(folder, "genea.res"), "rb") as f:
        for line in f:
            if len(line) == 56:  # a pair's row: 54 columns and CR LF
                rows += 1
    return menu, option, peak_kb, rows


def durability_cost(every, programs, folder, repeats):
    """Each program's whole run that writes all its outputs (the "writing_keys" of its
    program.json), with its outputs put on the disk (fsync of the files and the folder) and with
    those flushes made no-ops by eatmydata, in turns: {name: (ms, ms)}. Programs that write no
    file are left out."""
    if shutil.which("eatmydata") is None:
        return {}
    cost = {}
    for program in every:
        if not program.need("outputs"):
            continue
        keys = program.writing_keys
        durable, unflushed = Measure(), Measure()
        for _ in range(repeats):
            durable.add(*timed_run([programs[program.name]], folder, keys)[:2])
            unflushed.add(*timed_run(["eatmydata", programs[program.name]], folder, keys)[:2])
        cost[program.name] = (durable.ms, unflushed.ms)
    return cost


def print_durability_cost(cost, size):
    if not cost:
        print("Durable replacement: eatmydata is missing, its cost is not measured.")
        return
    print(f"Durable replacement at N={size}: each whole run as it is, and with its flushes to the disk "
          f"(fsync of every output and of the folder) made no-ops by eatmydata; medians, ms.")
    print()
    print("| program | outputs on the disk | flushes skipped | cost of durability |")
    print("|---|---|---|---|")
    for name, (durable, unflushed) in cost.items():
        print(f"| {name} | {fmt_ms(durable)} | {fmt_ms(unflushed)} | {durable - unflushed:+.1f} |")


def bare_loop(bare, folder):
    seconds, peak, out = timed_run([bare], folder)
    out = out.decode()
    loop_ms = float(re.search(r"loop_ms=([0-9.]+)", out).group(1))
    with_allocation_ms = float(re.search(r"with_allocation_ms=([0-9.]+)", out).group(1))
    return seconds, peak, loop_ms, with_allocation_ms


# Share of active animals in the benchmark herds: with 40 %, option 6 grades about
# 600 000 sow-boar pairs at 5000 animals, as many as the earlier benchmark herd did.
ACTIVE_PERCENT = 40


def prepare_herd(build, folder, animals, seed):
    """genea.txt and partos.txt of a herd of `animals` animals and as many farrowings (at most)."""
    subprocess.run([os.path.join(build, "tools/herd_generator/herd_generator"), "--animals", str(animals),
                    "--farrowings", str(min(animals, 5000)), "--active-percent", str(ACTIVE_PERCENT),
                    "--seed", str(seed), "--output-dir", folder], check=True, stdout=subprocess.DEVNULL)


def line_count(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return sum(1 for _ in f)


def whole_run(program, binary, folder):
    """One run of a program to its end, with the keys that end it at the first chance."""
    first = program.first_input
    if first is not None and not any(name.lower() == first.lower() for name in os.listdir(folder)):
        sys.exit(f"bench: {program.name} reads {first}, which neither the herd generator nor a program "
                 f"before it in programs.txt has written")
    return timed_run([binary], folder, program.quit_keys)


def every_animal_active(folder):
    """A folder inside the herd's whose genea.dat has every animal active (status 1 in column 27):
    demografia's heaviest run, its coancestry over every pair of the 5000 animals."""
    active = os.path.join(folder, "todos-activos")
    os.makedirs(active, exist_ok=True)
    with open(os.path.join(folder, "genea.dat"), "rb") as f, open(os.path.join(active, "genea.dat"), "wb") as out:
        for line in f:
            out.write(line[:26] + b"1" + line[27:] if len(line) > 27 else line)
    return active


def fmt_ms(ms):
    return f"{ms:.0f}" if ms >= 100 else f"{ms:.1f}" if ms >= 10 else f"{ms:.2f}"


def growth(first, last, sizes):
    if first <= 0 or sizes[-1] == sizes[0]:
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
    parser.add_argument("--pinned-cpus", default="0,1", help="the processors of the pinned start-to-menu runs")
    parser.add_argument("--old-results-mb", type=int, default=350, help="the earlier genea.res of the start")
    args = parser.parse_args()
    args.build, args.bare = os.path.abspath(args.build), os.path.abspath(args.bare)
    sizes = [int(s) for s in args.sizes.split(",")]
    every = suite.programs()
    programs = {program.name: os.path.join(args.build, program.name, program.name) for program in every}
    mating = programs.get("apareamientos")
    demography = next((program for program in every if program.name == "demografia"), None)
    durable = {}
    starts = None

    rows_of, farrowings_of = {}, {}
    table = {key: {} for key in list(programs) + ["menu", "bare", "bare_alloc", "bare_process", "option6",
                                                  "demografia_all_active"]}
    peaks = {}
    rows = {}
    for size in sizes:
        folder = tempfile.mkdtemp(prefix=f"herd-bench-{size}-")
        try:
            prepare_herd(args.build, folder, size, 1)
            measures = {key: Measure() for key in table}
            for _ in range(args.repeats):
                for program in every:
                    s, kb, _ = whole_run(program, programs[program.name], folder)
                    measures[program.name].add(s, kb)
                if demography:
                    s, kb, _ = whole_run(demography, programs["demografia"], every_animal_active(folder))
                    measures["demografia_all_active"].add(s, kb)
                if mating:
                    menu, option, kb, row_count = mating_session(mating, folder)
                    measures["menu"].add(menu, measures["apareamientos"].peak_kb)
                    measures["option6"].add(option, kb)
                    rows[size] = row_count
                    s, kb, loop_ms, alloc_ms = bare_loop(args.bare, folder)
                    measures["bare"].add(loop_ms / 1000.0, kb)
                    measures["bare_alloc"].add(alloc_ms / 1000.0, kb)
                    measures["bare_process"].add(s, kb)
            rows_of[size] = line_count(folder, "genea.dat")
            farrowings_of[size] = line_count(folder, "partos.txt")
            if size == sizes[-1]:
                durable = durability_cost(every, programs, folder, args.repeats)
                if mating:
                    cpus = {int(c) for c in args.pinned_cpus.split(",")}
                    starts = startup.measure(args.build, args.bare, folder, args.repeats, cpus, args.old_results_mb)
            for key, measure in measures.items():
                if measure.seconds:
                    table[key][size] = measure.ms
                    peaks.setdefault(key, {})[size] = measure.peak_kb
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    last = sizes[-1]
    print(f"Benchmark table: release build, median of {args.repeats} runs, herds made by "
          f"herd_generator --animals N --farrowings N --active-percent {ACTIVE_PERCENT} --seed 1; each program run to its end with the keys "
          f"that end it at once (apareamientos: 9 at the first menu).")
    print(f"genea.dat animals: " + ", ".join(f"{rows_of[s]}" for s in sizes) +
          "; partos.txt records: " + ", ".join(f"{farrowings_of[s]}" for s in sizes) + ".")
    print()
    header = "| measure | " + " | ".join(f"N={s}" for s in sizes) + " | growth " + \
             f"{sizes[0]}->{last} | peak memory at {last} |"
    print(header)
    print("|" + "---|" * (len(sizes) + 3))
    labels = [(f"{name}, whole run (ms)", name) for name in programs]
    if demography:
        labels.append(("demografia, whole run, every animal active (ms)", "demografia_all_active"))
    if mating:
        labels += [
            ("apareamientos, start to menu (ms)", "menu"),
            ("bare tabular loop, full NxN float matrix, loop only (ms)", "bare"),
            ("bare tabular loop, allocation + loop (ms)", "bare_alloc"),
            ("bare tabular loop, whole process (ms)", "bare_process"),
        ]
    for label, key in labels:
        cells = [fmt_ms(table[key][s]) for s in sizes]
        print(f"| {label} | " + " | ".join(cells) + f" | {growth(table[key][sizes[0]], table[key][last], sizes)} | "
              f"{peaks[key][last] / 1024:.0f} MB |")
    if not mating:
        return 0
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
    print()
    figures, _, verdict = starts
    startup.print_figures(figures, verdict, last, args.repeats, args.old_results_mb)
    print()
    print_durability_cost(durable, last)
    return 0


if __name__ == "__main__":
    sys.exit(main())
