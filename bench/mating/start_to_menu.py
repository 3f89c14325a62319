#!/usr/bin/env python3
"""The mating program's start against the bare tabular loop, in one run.

    start_to_menu.py --build BUILD --bare BARE_LOOP [--animals 5000] [--rounds 11]
                     [--cpus 0,1] [--old-results-mb 350] [--program APAREAMIENTOS]

On a generated herd (tools/herd_generator, then ordena and recodifica), it
times apareamientos from its start to its first menu prompt and the bare
tabular loop (bench/table/bare_tabular_loop.cpp) as a whole process, the two in
turn, with transparent huge pages as the system gives them and turned off for
the process (without_huge_pages), on every processor and pinned to --cpus.
Then the start with an earlier genea.res of --old-results-mb megabytes (option
6's size) in the folder, and the matrix of the herd checked bit for bit
against the plain loop (same_bits). Figures are medians; peak memory is the
largest resident size. Exit status 0 when the matrix has the same bits and
every ratio is within the goal.

BUILD is a release build of the suite with its benchmarks; BARE_LOOP the bare
loop built by bench/table (tools/bench-table.sh builds both, and its table
holds this section too).
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PROMPT = b"  OPCION ?? \n"  # the menu prompt, a whole screen line
GOAL = 0.5  # start to menu at most this share of the bare loop's whole process


def launch(command, folder, cpus=None, stdin=subprocess.PIPE):
    def pin():
        if cpus:
            os.sched_setaffinity(0, cpus)
    return subprocess.Popen(command, cwd=folder, stdin=stdin, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, preexec_fn=pin if cpus else None)


def read_until_prompt(process):
    seen = b""
    while not seen.endswith(PROMPT):
        chunk = os.read(process.stdout.fileno(), 65536)
        if not chunk:
            sys.exit("bench: apareamientos ended before its menu")
        seen += chunk
    return seen


def leave(process):
    """9 at the menu, Enter at the end prompt: the peak KB of the whole session."""
    process.stdin.write(b"9\n\n")
    process.stdin.close()
    while os.read(process.stdout.fileno(), 65536):
        pass
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("bench: apareamientos did not end normally")
    return usage.ru_maxrss


def start_to_menu(command, folder, cpus=None):
    """(seconds from the start to the first menu prompt, peak KB) of one session left with 9."""
    start = time.perf_counter()
    process = launch(command, folder, cpus)
    read_until_prompt(process)
    seconds = time.perf_counter() - start
    return seconds, leave(process)


def whole_process(command, folder, cpus=None):
    start = time.perf_counter()
    process = launch(command, folder, cpus, stdin=subprocess.DEVNULL)
    while os.read(process.stdout.fileno(), 65536):
        pass
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"bench: {command[-1]} ended with status {os.waitstatus_to_exitcode(status)}")
    return seconds, usage.ru_maxrss


def write_old_results(folder, megabytes):
    """An earlier genea.res of that size, on the disk as an earlier session leaves it."""
    line = b"                    ES0000012345---  NUNCA APAREAR    0.281250\r\n"
    block = line * ((1 << 20) // len(line))
    with open(os.path.join(folder, "genea.res"), "wb") as f:
        written = 0
        while written < megabytes << 20:
            written += f.write(block)
        f.flush()
        os.fsync(f.fileno())


def median_ms(samples):
    return statistics.median(samples) * 1000.0


def measure(build, bare, folder, rounds, cpus, old_results_mb, program=None):
    """The figures on the genea.dat in `folder`: {run: {...}}, and the verdict of same_bits."""
    program = program or os.path.join(build, "apareamientos", "apareamientos")
    no_huge = [os.path.join(build, "bench", "mating", "without_huge_pages")]
    pinned = set(cpus) & os.sched_getaffinity(0)
    pinned_name = "pinned to " + ",".join(str(c) for c in sorted(pinned))
    check = subprocess.run([os.path.join(build, "bench", "mating", "same_bits")], cwd=folder,
                           capture_output=True, text=True)
    figures = {}
    for cores, on in (("every processor", None), (pinned_name, pinned)):
        for pages, launcher in (("on", []), ("off", no_huge)):
            menu, loop, menu_kb, loop_kb = [], [], 0, 0
            start_to_menu(launcher + [program], folder, on)  # warm-up
            for _ in range(rounds):
                s, kb = start_to_menu(launcher + [program], folder, on)
                menu.append(s)
                menu_kb = max(menu_kb, kb)
                s, kb = whole_process(launcher + [bare], folder, on)
                loop.append(s)
                loop_kb = max(loop_kb, kb)
            figure = {"menu_ms": median_ms(menu), "bare_ms": median_ms(loop),
                      "menu_peak_mb": menu_kb / 1024, "bare_peak_mb": loop_kb / 1024}
            figure["ratio"] = figure["menu_ms"] / figure["bare_ms"]
            if pages == "off":
                samples = []
                for _ in range(max(3, rounds // 2)):
                    write_old_results(folder, old_results_mb)
                    samples.append(start_to_menu(launcher + [program], folder, on)[0])
                figure["menu_old_results_ms"] = median_ms(samples)
            figures[f"{cores}, huge pages {pages}"] = figure
    return figures, check.returncode == 0, (check.stdout.strip() or check.stderr.strip())


def print_figures(figures, verdict, animals, rounds, old_results_mb):
    print(f"apareamientos, start to menu against the bare tabular loop's whole process at N={animals}, "
          f"in turns, median of {rounds} rounds; huge pages off: prctl(PR_SET_THP_DISABLE) before exec "
          f"(bench/mating/without_huge_pages).")
    print()
    print(f"| run | start to menu (ms) | bare loop, whole process (ms) | ratio (goal <= {GOAL}) | "
          f"start with a {old_results_mb} MB genea.res (ms) | peak memory, apareamientos / bare loop |")
    print("|---|---|---|---|---|---|")
    for name, f in figures.items():
        old = f"{f['menu_old_results_ms']:.1f}" if "menu_old_results_ms" in f else "-"
        print(f"| {name} | {f['menu_ms']:.1f} | {f['bare_ms']:.1f} | {f['ratio']:.2f} | {old} | "
              f"{f['menu_peak_mb']:.0f} MB / {f['bare_peak_mb']:.0f} MB |")
    print()
    print(verdict)


def make_herd(build, folder, animals):
    subprocess.run([os.path.join(build, "tools/herd_generator/herd_generator"), "--animals", str(animals),
                    "--seed", "1", "--output-dir", folder], check=True, stdout=subprocess.DEVNULL)
    for program, keys in (("ordena", b"\n" * 8), ("recodifica", b"\n")):
        subprocess.run([os.path.join(build, program, program)], cwd=folder, input=keys,
                       stdout=subprocess.DEVNULL, check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--animals", type=int, default=5000)
    parser.add_argument("--rounds", type=int, default=11)
    parser.add_argument("--cpus", default="0,1", help="the processors of the pinned runs")
    parser.add_argument("--old-results-mb", type=int, default=350)
    parser.add_argument("--program", help="another apareamientos to time (default: the build's)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    folder = tempfile.mkdtemp(prefix="herd-start-")
    try:
        make_herd(build, folder, args.animals)
        figures, same, verdict = measure(build, os.path.abspath(args.bare), folder, args.rounds,
                                         {int(c) for c in args.cpus.split(",")}, args.old_results_mb,
                                         args.program and os.path.abspath(args.program))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print_figures(figures, verdict, args.animals, args.rounds, args.old_results_mb)
    return 0 if same and all(f["ratio"] <= GOAL for f in figures.values()) else 1


if __name__ == "__main__":
    sys.exit(main())
