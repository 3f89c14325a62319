#!/usr/bin/env python3
"""Whole-process times of certificados (one certificate per active animal).

    bench_certificados.py --build BUILD_DIR [--repeats N]

Three herds, each through ordena and recodifica first (certificados reads
genea.dat and geneaord.txt):
  sample      the bundled sample herd (examples/genea.txt): 3000 animals,
              329 active;
  benchmark   the 5000-animal herd of the benchmark table (tools/herd_generator
              --animals 5000 --active-percent 40 --seed 1): about 2000 active;
  all-active  the same herd with every animal active: 5000 certificates.
Each run is the whole process, from start to the end prompt (answered by an
empty keyboard). Prints the median, the least and the largest wall time of the
runs, the certificates made and the size of their pages (certificados.html and
its parts).
"""
import argparse, os, shutil, statistics, subprocess, sys, tempfile, time

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run(exe, folder, stdin=b"\n"):
    return subprocess.run([exe], cwd=folder, input=stdin, capture_output=True, check=True)


def pedigree_step(build, folder):
    run(os.path.join(build, "ordena", "ordena"), folder)
    run(os.path.join(build, "recodifica", "recodifica"), folder)


def sample_herd(build, folder):
    shutil.copyfile(os.path.join(ROOT, "examples", "genea.txt"), os.path.join(folder, "genea.txt"))
    pedigree_step(build, folder)


def benchmark_herd(build, folder):
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "5000",
                    "--farrowings", "5000", "--active-percent", "40", "--seed", "1", "--output-dir", folder],
                   check=True, capture_output=True)
    pedigree_step(build, folder)


def all_active_herd(build, folder):
    benchmark_herd(build, folder)
    for name, column in (("genea.dat", 26), ("geneaord.txt", 57)):
        path = os.path.join(folder, name)
        lines = open(path, "rb").read().split(b"\r\n")
        open(path, "wb").write(b"\r\n".join(l[:column] + b"1" + l[column + 1:] if len(l) > column else l
                                            for l in lines))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--repeats", type=int, default=5)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    exe = os.path.join(build, "certificados", "certificados")
    work = tempfile.mkdtemp(prefix="bench-certificados-")
    try:
        for name, make in (("sample", sample_herd), ("benchmark", benchmark_herd), ("all-active", all_active_herd)):
            folder = os.path.join(work, name)
            os.makedirs(folder)
            make(build, folder)
            times, screen = [], b""
            for _ in range(args.repeats):
                start = time.monotonic()
                screen = run(exe, folder).stdout
                times.append(time.monotonic() - start)
            made = [l for l in screen.decode("latin-1").splitlines() if l.startswith(" Certificados")]
            # certificados.html, or its index and the numbered parts past 500 certificates.
            size = sum(os.path.getsize(os.path.join(folder, n)) for n in os.listdir(folder)
                       if n.startswith("certificados") and n.endswith(".html"))
            print("%-10s median %.3f s  (least %.3f s, largest %.3f s, %d runs)  %s; pages %.1f MB" %
                  (name, statistics.median(times), min(times), max(times), len(times),
                   made[0].strip() if made else "?", size / 1e6))
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
