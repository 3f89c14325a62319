#!/usr/bin/env python3
"""The suite beside general tools doing the same work on the same input, side
by side, interleaved rounds (ours, the peer's, ours, ...), the medians and
their ratio (ours / peer; below 1 the suite is faster).

    peers.py --build BUILD [--rounds N] [--only WORDS]

--only runs the rows whose work contains WORDS (Ipopt takes half a minute
a round on the 50,000-animal herd).

  cubriciones' least sum    5000 animals all active (2500 sows, 2500 boars,
                            bench/cubriciones/bench_cubriciones.py's herd):
                            the plan's second stage against LEMON's network
                            simplex on the same graph, timed inside one
                            process (bench/cubriciones/least_sum_peer.cpp),
                            the two least sums checked equal;
  contribuciones            the season's contributions, whole processes
                            (time and largest resident size): the program
                            against Ipopt on the sparse form A = TDT'
                            (bench/contribuciones/least_coancestry_peer.cpp:
                            min 1/2 w'Dw with (I - P)'w = c, the same
                            candidates, bounds, K and sums, its D from the
                            kinship floor; on the three smaller herds also
                            its form over A^-1, min 1/2 c'y with
                            A^-1 y = Pc, and the faster of the two counts),
                            on the sample herd, the
                            5000-animal herd all active
                            (bench_contribuciones.py's "limit"), 5000
                            founders (300 boars, 4700 sows, K = 1000), the
                            50,000-animal herd (herd_generator, seed 1,
                            through ordena and recodifica: 815 boars and
                            4554 sows active; K = 2277, half the sows, so
                            that the sows' choice is free) and the merits
                            (bench_contribuciones.py's "merits", K = 1200 and
                            1 %: the greatest mean merit under the ceiling);
                            both optima are printed;
  ordena, 999,999 lines     the herd generator's genea.txt (seed 5): the
                            whole ordena process against GNU sort of the same
                            file by birth date (year, month, day; stable).

BUILD is a release build with the peers found (bench/peers.sh makes it).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "cubriciones"))
sys.path.insert(0, os.path.join(HERE, "contribuciones"))
import bench_contribuciones  # noqa: E402
import bench_cubriciones  # noqa: E402


def least_sum(build, work, rounds):
    peer = os.path.join(build, "bench", "cubriciones", "least_sum_peer")
    if not os.path.exists(peer):
        return None, "least_sum_peer was not built (liblemon-dev missing)"
    folder = os.path.join(work, "cubriciones")
    os.makedirs(folder)
    bench_cubriciones.limit_herd(build, folder)
    out = subprocess.run([peer, str(rounds)], cwd=folder, capture_output=True, text=True, check=True).stdout
    # "ours A s  network simplex B s  ratio R  (...)"
    words = out.split("\n")[1].split()
    return (float(words[1]), float(words[5]), float(words[8])), out.strip()


def whole_run(command, folder, stdin=b""):
    return timed_output(command, folder, stdin)[0]


def timed_output(command, folder, stdin=b""):
    """(seconds, standard output, largest resident MiB) of one whole run."""
    with tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        child = subprocess.Popen(command, cwd=folder, stdin=subprocess.PIPE, stdout=out, stderr=subprocess.DEVNULL)
        child.stdin.write(stdin)
        child.stdin.close()
        _, status, usage = os.wait4(child.pid, 0)
        seconds = time.perf_counter() - start
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            raise subprocess.CalledProcessError(child.returncode, command)
        out.seek(0)
        return seconds, out.read(), usage.ru_maxrss / 1024.0


def founders(build, folder):
    lines = ["%6d      0      0 2000 1 %s ES%09d" % (i, "M" if i <= 300 else "F", i) for i in range(1, 5001)]
    open(os.path.join(folder, "genea.dat"), "wb").write("".join(l + "\r\n" for l in lines).encode())


def herd_of_50000(build, folder):
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "50000",
                    "--seed", "1", "--output-dir", folder], check=True, capture_output=True)
    bench_contribuciones.run(os.path.join(build, "ordena", "ordena"), folder)
    bench_contribuciones.run(os.path.join(build, "recodifica", "recodifica"), folder)
    for name in os.listdir(folder):
        if name != "genea.dat":
            os.remove(os.path.join(folder, name))


def screen_figure(screen, start):
    """The figure at the end of the screen's line that starts with `start`."""
    line = [l for l in screen.decode("cp1252").splitlines() if l.startswith(start)][0]
    return line.split()[-1].replace(",", ".")


def least_coancestry(build, work, rounds, herd, make, litters, rate=None, inverse=False):
    """Without `rate` the least coancestry; with it (merits, the rate in %
    typed) the greatest mean merit under the ceiling. With `inverse` the
    peer's form over A^-1 runs too (in the same rounds), and the faster of
    its two forms is the peer."""
    peer = os.path.join(build, "bench", "contribuciones", "least_coancestry_peer")
    if not os.path.exists(peer):
        return None, "least_coancestry_peer was not built (coinor-libipopt-dev missing)"
    folder = os.path.join(work, "contribuciones-" + herd)
    os.makedirs(folder)
    make(build, folder)
    ours = [os.path.join(build, "contribuciones", "contribuciones")]
    keys = (litters + "\n" + ("" if rate is None else rate + "\n") + "\n").encode()
    arguments = ([litters] if litters else []) + ([rate] if rate else [])
    forms = {"w'Dw": [peer] + arguments}
    if inverse:
        forms["A^-1"] = [peer, "--inverse"] + arguments
    mine, theirs, memory, peer_out = [], {name: [] for name in forms}, {"ours": 0.0}, {}
    for _ in range(rounds):
        seconds, screen, mib = timed_output(ours, folder, keys)
        mine.append(seconds)
        memory["ours"] = max(memory["ours"], mib)
        for name, command in forms.items():
            seconds, out, mib = timed_output(command, folder)
            theirs[name].append(seconds)
            memory[name] = max(memory.get(name, 0.0), mib)
            peer_out[name] = out.decode()
    if rate is None:
        optimum = "least coancestry " + screen_figure(screen, "Coascendencia del óptimo")
        found = {name: re.search(r"least coancestry \S+", out).group(0) for name, out in peer_out.items()}
    else:
        optimum = "mean merit %s, coancestry %s" % (screen_figure(screen, "Mérito medio del óptimo"),
                                                    screen_figure(screen, "Coascendencia del óptimo"))
        found = {name: re.search(r"mean merit \S+  coancestry \S+", out).group(0) for name, out in peer_out.items()}
    medians = {name: statistics.median(times) for name, times in theirs.items()}
    best = min(medians, key=medians.get)
    a, b = statistics.median(mine), medians[best]
    peers = "  ".join("Ipopt over %s %.3f s, %.0f MiB (%s)" % (name, medians[name], memory[name], found[name])
                      for name in forms)
    return (a, b, a / b, (memory["ours"], memory[best]), best), "contribuciones %s: %.3f s, %.0f MiB (%s)  %s" % (
        herd, a, memory["ours"], optimum, peers)


def ordena_against_sort(build, work, rounds):
    folder = os.path.join(work, "ordena")
    os.makedirs(folder)
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "999999",
                    "--seed", "5", "--output-dir", folder], check=True, capture_output=True)
    ordena = [os.path.join(build, "ordena", "ordena")]
    # Birth date in columns 46-47 (day), 49-50 (month), 52-55 (year).
    sort = ["env", "LC_ALL=C", "sort", "-s", "-t", "\t", "-k1.52,1.55", "-k1.49,1.50", "-k1.46,1.47",
            "genea.txt", "-o", "sorted.txt"]
    ours, theirs = [], []
    for _ in range(rounds):
        ours.append(whole_run(ordena, folder, b"\n" * 4))
        theirs.append(whole_run(sort, folder))
    a, b = statistics.median(ours), statistics.median(theirs)
    return (a, b, a / b), "ordena %.3f s  GNU sort %.3f s (whole processes)" % (a, b)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--only", default="")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    work = tempfile.mkdtemp(prefix="bench-peers-")
    rows = []
    try:
        contributions = [
            ("contribuciones, sample herd", "sample", bench_contribuciones.sample_herd, "", None, True),
            ("contribuciones, 5000 animals all active, default K", "limit",
             bench_contribuciones.HERDS["limit"], "", None, True),
            ("contribuciones, 5000 founders (300 boars, 4700 sows), K = 1000", "founders", founders, "1000", None,
             True),
            # Over A^-1 Ipopt takes about 9 minutes a round here.
            ("contribuciones, 50,000-animal herd (815 boars, 4554 sows), K = 2277", "50000", herd_of_50000, "2277"),
            ("contribuciones, merits, 2500 + 2500, K = 1200, 1 %", "merits", bench_contribuciones.HERDS["merits"],
             "1200", "1"),
        ]
        runs = [("cubriciones' least sum, 5000 animals all active", "LEMON network simplex", least_sum)]
        for work_name, herd, make, litters, *more in contributions:
            runs.append((work_name, "Ipopt, sparse A = TDT'",
                         lambda build, work, rounds, h=herd, m=make, k=litters, r=more:
                         least_coancestry(build, work, rounds, h, m, k, *r)))
        runs.append(("ordena, 999,999 lines", "GNU sort by birth date", ordena_against_sort))
        for work_name, peer_name, run in runs:
            if args.only not in work_name:
                continue
            figures, detail = run(build, work, args.rounds)
            print(detail, flush=True)
            rows.append((work_name, peer_name, figures))
    finally:
        shutil.rmtree(work)
    print()
    print("| work | program | peer | ratio |")
    print("|---|---|---|---|")
    for work_name, peer_name, figures in rows:
        if figures is None:
            print("| %s | — | %s | not measured |" % (work_name, peer_name))
        elif len(figures) > 3:
            print("| %s | %.3f s, %.0f MiB | %s, over %s, %.3f s, %.0f MiB | %.2f |" % (
                work_name, figures[0], figures[3][0], peer_name, figures[4], figures[1], figures[3][1], figures[2]))
        else:
            print("| %s | %.3f s | %s %.3f s | %.2f |" % (work_name, figures[0], peer_name, figures[1], figures[2]))
    print("(medians of %d interleaved rounds)" % args.rounds)


if __name__ == "__main__":
    sys.exit(main())
