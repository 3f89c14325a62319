#!/usr/bin/env python3
"""Whole-process times of contribuciones (the season's contributions).

    bench_contribuciones.py --build BUILD_DIR [--repeats N] [--herds sample,c2000,limit,merits]

Three herds:
  sample   the bundled sample herd (examples/genea.txt through ordena and
           recodifica): 49 active boars and 280 active sows;
  c2000    the 5000-animal generated herd (tools/herd_generator, seed 7) with
           its last 2000 animals active, the sexes alternating by row
           (1000 boars, 1000 sows);
  limit    the same herd with every animal active (2500 boars, 2500 sows);
  merits   the limit herd with contribuciones.txt giving every animal a merit
           (seeded normal, sd 10), each boar at most 1200 litters and K = 1200
           typed: the ceiling at 1 % binds, the sows are free.
Each run is the whole process, from start to the end prompt, the litters
taken with Intro (K = the number of sows) but in "merits", in a folder
holding only genea.dat (and contribuciones.txt). Prints the median, the least and the largest wall time of the
runs and the summary lines of the last run.
"""
import argparse, os, random, shutil, statistics, subprocess, sys, tempfile, time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run(exe, folder, stdin=b"\n\n"):
    return subprocess.run([exe], cwd=folder, input=stdin, capture_output=True, check=True)


def sample_herd(build, folder):
    shutil.copyfile(os.path.join(ROOT, "examples", "genea.txt"), os.path.join(folder, "genea.txt"))
    run(os.path.join(build, "ordena", "ordena"), folder)
    run(os.path.join(build, "recodifica", "recodifica"), folder)
    for name in ("genea.txt", "geneaord.txt", "infogen.res"):
        os.remove(os.path.join(folder, name))


def generated_herd(build, folder, active_from):
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "5000",
                    "--seed", "7", "--output-dir", folder], check=True, capture_output=True)
    run(os.path.join(build, "ordena", "ordena"), folder)
    run(os.path.join(build, "recodifica", "recodifica"), folder)
    path = os.path.join(folder, "genea.dat")
    lines = [l for l in open(path, "rb").read().split(b"\r\n") if l]
    out = []
    for row, line in enumerate(lines, start=1):
        status = b"1" if row > active_from else b"0"
        out.append(line[:26] + status + line[27:28] + (b"M" if row % 2 == 0 else b"F") + line[29:])
    open(path, "wb").write(b"".join(l + b"\r\n" for l in out))
    for name in os.listdir(folder):
        if name != "genea.dat":
            os.remove(os.path.join(folder, name))


def merit_herd(build, folder):
    generated_herd(build, folder, 0)
    rng = random.Random(3)
    lines = [l for l in open(os.path.join(folder, "genea.dat"), "rb").read().split(b"\r\n") if l]
    out = []
    for line in lines:
        most = 1 if line[28:29] == b"F" else 1200
        out.append("%-11s  %d  %.3f" % (line[-11:].decode("latin-1"), most, rng.gauss(0, 10)))
    open(os.path.join(folder, "contribuciones.txt"), "wb").write(("\r\n".join(out) + "\r\n").encode("latin-1"))


HERDS = {
    "sample": sample_herd,
    "c2000": lambda build, folder: generated_herd(build, folder, 3000),
    "limit": lambda build, folder: generated_herd(build, folder, 0),
    "merits": merit_herd,
}
KEYS = {"merits": b"1200\n\n\n"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--repeats", type=int, default=3)
    ap.add_argument("--herds", default="sample,c2000,limit,merits")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    exe = os.path.join(build, "contribuciones", "contribuciones")
    work = tempfile.mkdtemp(prefix="bench-contribuciones-")
    try:
        for name in args.herds.split(","):
            folder = os.path.join(work, name)
            os.makedirs(folder)
            HERDS[name](build, folder)
            times, screen = [], b""
            for _ in range(args.repeats):
                start = time.monotonic()
                screen = run(exe, folder, KEYS.get(name, b"\n\n")).stdout
                times.append(time.monotonic() - start)
            print("%-7s median %.3f s  (least %.3f s, largest %.3f s, %d runs)" %
                  (name, statistics.median(times), min(times), max(times), len(times)))
            for line in screen.decode("latin-1").splitlines():
                if line[:1] != " " and len(line) == 57:
                    print("    " + line)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
