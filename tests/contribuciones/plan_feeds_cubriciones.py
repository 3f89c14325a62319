#!/usr/bin/env python3
"""The cubriciones.txt that contribuciones writes, read by today's cubriciones.

    plan_feeds_cubriciones.py --build BUILD_DIR

On the sample herd (examples/genea.txt through ordena and recodifica), once
with the litters by Intro and once with K typed smaller than the sows: runs
contribuciones, then cubriciones in the same folder. cubriciones must use
every line of the list (none reported unused), plan for as many sows and
boars as the plan uses and be asked for K matings, the sows' litters.
"""
import argparse, os, shutil, subprocess, sys, tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run(build, program, folder, keys=b"\n"):
    p = subprocess.run([os.path.join(build, program, program)], cwd=folder, input=keys, capture_output=True,
                       timeout=120)
    if p.returncode != 0:
        raise SystemExit("%s ended with %d: %r" % (program, p.returncode, p.stderr))
    return p.stdout.decode("latin-1").split("\n")


def figure(lines, label):
    return next(int(line[45:]) for line in lines if line.startswith(label) and len(line) == 57)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    build = os.path.abspath(ap.parse_args().build)
    folder = tempfile.mkdtemp(prefix="contrib-chain-")
    failures = []
    try:
        shutil.copyfile(os.path.join(ROOT, "examples", "genea.txt"), os.path.join(folder, "genea.txt"))
        run(build, "ordena", folder)
        run(build, "recodifica", folder)
        for keys in (b"\n\n", b"150\n\n"):
            plan = run(build, "contribuciones", folder, keys)
            k, boars, sows = (figure(plan, label) for label in
                              ("Camadas de la temporada (K)", "Verracos usados", "Cerdas usadas"))
            listed = open(os.path.join(folder, "cubriciones.txt"), "rb").read().split(b"\r\n")
            if any(len(line) != 19 for line in listed[:-1]) or listed[-1] != b"":
                failures.append("cubriciones.txt is not (A11,4X,I4) lines with CR LF")
            matings = run(build, "cubriciones", folder)
            res = open(os.path.join(folder, "cubriciones.res"), "rb").read().decode("latin-1").split("\r\n")
            unused = res[res.index(" Líneas de cubriciones.txt que no se usan") + 1]
            want = {"Cerdas a cubrir": sows, "Cubriciones pedidas": k, "Verracos disponibles": boars}
            for label, value in want.items():
                if figure(matings, label) != value:
                    failures.append("K %d: %s %d, the plan %d" % (k, label, figure(matings, label), value))
            if unused != " (ninguna)":
                failures.append("K %d: cubriciones left lines unused: %s" % (k, unused))
            print("K %d: %d sows and %d boars planned by cubriciones" % (k, sows, boars))
    finally:
        shutil.rmtree(folder)
    for f in failures:
        print("plan_feeds_cubriciones:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
