#!/usr/bin/env python3
"""The installed suite, run by hand as the README tells.

    installed_chain.py --build BUILD_DIR --programs programs.txt

Installs the build into a scratch prefix (cmake --install), checks that every
program of programs.txt is in bin/ and the guides and the sample herd are in
share/herdbook/doc and share/herdbook/ejemplos, then copies the sample into a
folder of its own and runs the README's chain there with the installed
programs, pressing Enter at every prompt: each ends with 0 and leaves its files.
"""
from faults import finish
import argparse, os, shutil, subprocess, tempfile

# The README's chain: program, keyboard, files it leaves.
CHAIN = [("ordena", b"\n", ["geneaord.txt"]),
         ("recodifica", b"\n", ["infogen.res", "genea.dat"]),
         ("apareamientos", b"9\n\n", ["genea.res"]),
         ("prolificidad", b"\n", ["infopar.res"]),
         ("evaluacion", b"\n\n", ["evaluacion.res", "evaluacion.csv", "evaluacion.html"]),
         ("demografia", b"\n", ["demografia.res"]),
         ("contribuciones", b"\n\n", ["contribuciones.res", "contribuciones.csv", "cubriciones.txt"]),
         ("cubriciones", b"\n", ["cubriciones.res", "cubriciones.csv"]),
         ("certificados", b"\n", ["certificados.html", "certificados.csv", "certificados.res"])]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--programs", required=True)
    args = ap.parse_args()
    names = [line.strip() for line in open(args.programs) if line.strip() and not line.startswith("#")]
    faults = []
    scratch = tempfile.mkdtemp(prefix="installed-chain-")
    try:
        prefix = os.path.join(scratch, "herdbook")
        subprocess.run(["cmake", "--install", args.build, "--prefix", prefix], check=True, capture_output=True)
        wanted = [os.path.join("bin", name) for name in names]
        wanted += [os.path.join("share", "herdbook", "doc", "guia.md"),
                   os.path.join("share", "herdbook", "ejemplos", "genea.txt"),
                   os.path.join("share", "herdbook", "ejemplos", "partos.txt")]
        faults += ["not installed: " + path for path in wanted if not os.path.isfile(os.path.join(prefix, path))]

        folder = os.path.join(scratch, "libro")
        os.mkdir(folder)
        for name in ("genea.txt", "partos.txt"):
            shutil.copy(os.path.join(prefix, "share", "herdbook", "ejemplos", name), folder)
        for program, keyboard, leaves in CHAIN:
            exe = os.path.join(prefix, "bin", program)
            if not os.path.isfile(exe):
                continue
            done = subprocess.run([exe], cwd=folder, input=keyboard, capture_output=True, timeout=300)
            if done.returncode != 0:
                faults.append("%s ended with %d: %r" % (program, done.returncode, done.stderr[-300:]))
            faults += ["%s left no %s" % (program, name) for name in leaves
                       if not os.path.isfile(os.path.join(folder, name))]
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    finish(faults)


if __name__ == "__main__":
    main()
