#!/usr/bin/env python3
"""Whole-process times of cubriciones (the season's mating plan).

    bench_cubriciones.py --build BUILD_DIR [--repeats N] [--work DIR]

Two herds:
  sample   the bundled sample herd (examples/genea.txt through ordena and
           recodifica): about 280 active sows and 49 active boars;
  limit    5000 animals made by tools/herd_generator, every animal active and
           the sexes alternating by row (2500 sows, 2500 boars), so that every
           pair is a candidate and every boar may serve one sow.
Each run is the whole process, from start to the end prompt (answered by an
empty keyboard), in a folder holding only genea.dat. Prints the median, the
least and the largest wall time of the runs, and the plan's summary lines.
"""
import argparse, os, shutil, statistics, subprocess, sys, tempfile, time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run(exe, folder, stdin=b"\n"):
    return subprocess.run([exe], cwd=folder, input=stdin, capture_output=True, check=True)


def sample_herd(build, folder):
    shutil.copyfile(os.path.join(ROOT, "examples", "genea.txt"), os.path.join(folder, "genea.txt"))
    run(os.path.join(build, "ordena", "ordena"), folder)
    run(os.path.join(build, "recodifica", "recodifica"), folder)
    for name in ("genea.txt", "geneaord.txt", "infogen.res"):
        os.remove(os.path.join(folder, name))


def limit_herd(build, folder):
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "5000",
                    "--seed", "7", "--output-dir", folder], check=True, capture_output=True)
    run(os.path.join(build, "ordena", "ordena"), folder)
    run(os.path.join(build, "recodifica", "recodifica"), folder)
    path = os.path.join(folder, "genea.dat")
    lines = open(path, "rb").read().split(b"\r\n")
    out = []
    for row, line in enumerate(lines, start=1):
        if not line:
            continue
        line = line[:26] + b"1" + line[27:28] + (b"M" if row % 2 == 0 else b"F") + line[29:]
        out.append(line)
    open(path, "wb").write(b"".join(l + b"\r\n" for l in out))
    for name in os.listdir(folder):
        if name != "genea.dat":
            os.remove(os.path.join(folder, name))


def time_runs(exe, folder, repeats):
    times = []
    screen = b""
    for _ in range(repeats):
        start = time.monotonic()
        screen = run(exe, folder).stdout
        times.append(time.monotonic() - start)
    return times, screen


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--repeats", type=int, default=5)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    exe = os.path.join(build, "cubriciones", "cubriciones")
    work = tempfile.mkdtemp(prefix="bench-cubriciones-")
    try:
        for name, make in (("sample", sample_herd), ("limit", limit_herd)):
            folder = os.path.join(work, name)
            os.makedirs(folder)
            make(build, folder)
            times, screen = time_runs(exe, folder, args.repeats)
            print("%-7s median %.3f s  (least %.3f s, largest %.3f s, %d runs)" %
                  (name, statistics.median(times), min(times), max(times), len(times)))
            for line in screen.decode("latin-1").splitlines():
                if line[:1] != " " and len(line) == 57:
                    print("    " + line)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
