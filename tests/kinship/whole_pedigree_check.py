#!/usr/bin/env python3
"""Checks the kinship figures of contribuciones, cubriciones and certificados
against the whole pedigree of genea.txt, by a method of its own.

    whole_pedigree_check.py --bin BUILD_DIR [--sample GENEA_TXT] [--animals N ...]
                            [--generator HERD_GENERATOR] [--keep DIR]

For the sample herd (--sample) and for each herd of N animals made by the herd
generator, runs ordena, recodifica, contribuciones, cubriciones and certificados
in a scratch folder and checks, from genea.txt alone (tattoos, not codes):
  - certificados.csv: every certificate's F and its three generations of ancestors;
  - cubriciones.csv: every planned mating's fxy;
  - contribuciones.res: the F of every listed candidate, and the count of the
    animals the relationships rest on (the candidates and all their ancestors).
The relationships come from the recursion of the tabular method on the pair,
a(x,x) = 1 + a(s,d)/2 and a(x,y) = (a(x,sy) + a(x,dy))/2 with y the younger
(the one further from the founders), remembered pair by pair; no matrix
(tests/support/pair_recursion.py).
Prints what it checked and exits 1 at the first disagreement.
"""
import argparse, os, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from pair_recursion import Relationships  # noqa: E402


def read_genea_txt(path):
    """tattoo -> (sire, dam), unknown as None, from the fixed columns of genea.txt."""
    parents = {}
    for raw in open(path, "rb").read().split(b"\n"):
        line = raw.rstrip(b"\r").decode("latin-1")
        if not line.strip():
            continue
        tattoo, sire, dam = line[0:11].strip(), line[15:26].strip(), line[30:41].strip()
        parents[tattoo] = (sire if sire not in ("", "0") else None, dam if dam not in ("", "0") else None)
    for tattoo, (sire, dam) in list(parents.items()):
        parents[tattoo] = (sire if sire in parents else None, dam if dam in parents else None)
    return parents


def run(bin_dir, program, folder, keys=b"\n\n\n\n"):
    exe = os.path.join(os.path.abspath(bin_dir), program, program)
    p = subprocess.run([exe], cwd=folder, input=keys, capture_output=True)
    if p.returncode != 0:
        sys.exit("%s ended with %d: %s" % (program, p.returncode, p.stderr.decode("latin-1")))


def number(text):
    """A figure of a report or a CSV field ("0,06573", quoted where it holds a comma)."""
    return float(text.strip('"').replace(",", "."))


def agree(what, printed, exact, decimals):
    if abs(printed - exact) > 0.5 * 10 ** -decimals + 1e-12:
        sys.exit("FAIL %s: printed %.*f, the whole pedigree gives %.12f" % (what, decimals, printed, exact))


def check_folder(folder, name):
    parents = read_genea_txt(os.path.join(folder, "genea.txt"))
    rel = Relationships(parents)
    certificates = matings = candidates = 0

    lines = open(os.path.join(folder, "certificados.csv"), "rb").read().decode("cp1252").split("\r\n")
    for line in lines[1:]:
        if not line:
            continue
        fields = line.split(";")
        animal = fields[0]
        s, d = parents[animal]
        agree("%s: F of %s in certificados.csv" % (name, animal), number(fields[4]), rel.a(animal, animal) - 1, 5)
        generation, chart = [s, d], [s, d]
        for _ in range(2):
            generation = [g for p in generation for g in (parents[p] if p else (None, None))]
            chart += generation
        shown = [None if f in ("", "desconocido") else f for f in fields[5:19]]
        if shown != chart:
            sys.exit("FAIL %s: certificate of %s names %s, genea.txt %s" % (name, animal, shown, chart))
        certificates += 1

    lines = open(os.path.join(folder, "cubriciones.csv"), "rb").read().decode("cp1252").split("\r\n")
    for line in lines[1:]:
        if not line:
            continue
        fields = line.split(";")
        sow, boar = fields[0], fields[2]
        agree("%s: fxy of %s x %s in cubriciones.csv" % (name, sow, boar), number(fields[4]),
              0.5 * rel.a(sow, boar), 6)
        matings += 1

    res = open(os.path.join(folder, "contribuciones.res"), "rb").read().decode("cp1252").split("\r\n")
    for line in res:
        fields = line.split()
        if len(fields) == 6 and fields[0] in parents and fields[1] in ("M", "F"):
            agree("%s: F of candidate %s in contribuciones.res" % (name, fields[0]), float(fields[2]),
                  rel.a(fields[0], fields[0]) - 1, 6)
            candidates += 1
        if line.startswith("Animales en que se basan los parentescos"):
            rests_on = int(line.split()[-1])
    active = candidate_tattoos(folder)
    if rests_on != len(rel.ancestors_with(active)):
        sys.exit("FAIL %s: contribuciones.res rests on %d animals, the candidates and their ancestors are %d"
                 % (name, rests_on, len(rel.ancestors_with(active))))
    print("%s: %d certificates, %d matings, %d candidates' F agree with the whole pedigree; "
          "the relationships rest on %d animals" % (name, certificates, matings, candidates, rests_on))


def candidate_tattoos(folder):
    """The active boars and sows of genea.txt: the candidates without contribuciones.txt."""
    out = set()
    for raw in open(os.path.join(folder, "genea.txt"), "rb").read().split(b"\n"):
        line = raw.rstrip(b"\r").decode("latin-1")
        if len(line) >= 69 and line[57] == "1" and line[68] in ("M", "F"):
            out.add(line[0:11].strip())
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample")
    ap.add_argument("--generator")
    ap.add_argument("--animals", type=int, nargs="*", default=[])
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--keep")
    args = ap.parse_args()
    herds = []
    if args.sample:
        herds.append(("sample herd", args.sample, None))
    for n in args.animals:
        herds.append(("%d animals" % n, None, n))
    for name, sample, animals in herds:
        folder = tempfile.mkdtemp(prefix="whole-pedigree-")
        try:
            if sample:
                shutil.copyfile(sample, os.path.join(folder, "genea.txt"))
            else:
                subprocess.run([args.generator, "--animals", str(animals), "--seed", str(args.seed),
                                "--output-dir", folder], check=True, capture_output=True)
            for program in ("ordena", "recodifica", "contribuciones", "cubriciones", "certificados"):
                run(args.bin, program, folder)
            check_folder(folder, name)
        finally:
            if args.keep:
                shutil.copytree(folder, os.path.join(args.keep, name.replace(" ", "-")), dirs_exist_ok=True)
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
