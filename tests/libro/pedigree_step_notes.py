#!/usr/bin/env python3
"""What libro says after the pedigree step and before a step whose input is
empty, with the programs of this build beside it, all keys given at once:

  - genea.txt past 5000 animals: every animal in genea.dat, no notice, "puede
    continuar"; the mating program's notice (it works with 5000) again after
    its step;
  - a parent that names no animal of genea.txt: ordena's notice again after
    the step, and no "puede continuar";
  - recodifica refusing geneaord.txt: the first animal out of order, by its
    line and tattoo;
  - an empty genea.txt: said, ordena not run, no "puede continuar";
  - a genea.txt whose animals all break the order: no "puede continuar";
  - an empty genea.dat or partos.txt when a later step starts: said, and the
    program not run.

    pedigree_step_notes.py --program NAME=PATH ... --generator PATH
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

CONTINUE = "puede continuar"


def menu_numbers(libro, folder):
    """The menu's numbers by the program named in their text."""
    shown = subprocess.run([libro], cwd=folder, input=b"", capture_output=True).stdout.decode("cp1252")
    numbers = {}
    for line in shown.splitlines():
        text = line.strip()
        if " - " in text and text.split(" - ")[0].isdigit():
            number, choice = text.split(" - ", 1)
            for program in ("ordena", "apareamientos", "prolificidad"):
                if "(" + program in choice:
                    numbers[program] = number
    return numbers


def run_libro(libro, folder, keys):
    done = subprocess.run([libro], cwd=folder, input=keys.encode("cp1252"), capture_output=True, timeout=300)
    return done.stdout.decode("cp1252"), done.stderr.decode("cp1252")


def after_step(screen):
    """The lines libro writes after recodifica has ended."""
    return screen[screen.index(">> recodifica"):]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", action="append", default=[])
    ap.add_argument("--generator", required=True)
    args = ap.parse_args()
    failures = []

    def check(what, condition):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            failures.append(what)

    work = tempfile.mkdtemp(prefix="pedigree-step-notes-")
    try:
        programs = os.path.join(work, "programas")
        os.makedirs(programs)
        for pair in args.program:
            name, _, path = pair.partition("=")
            shutil.copy(path, os.path.join(programs, os.path.basename(path)))
        libro = os.path.join(programs, "libro")
        data = os.path.join(work, "datos")
        os.makedirs(data)
        numbers = menu_numbers(libro, data)
        pedigree_keys = numbers["ordena"] + "\n\n\n\n"  # libro ends at the end of its keys

        def herd(animals, seed=5):
            subprocess.run([args.generator, "--animals", str(animals), "--seed", str(seed), "--output-dir", data],
                           check=True, capture_output=True)

        # Past 5000 animals: the whole list, no notice, "puede continuar".
        herd(6000)
        screen, errors = run_libro(libro, data, pedigree_keys)
        check("6000 animals: no notice of the pedigree step", "Aviso" not in errors and "Aviso" not in screen)
        check("6000 animals: every animal in genea.dat",
              open(os.path.join(data, "genea.dat"), "rb").read().count(b"\n") == 6000)
        check("6000 animals: puede continuar", CONTINUE in after_step(screen))

        # The mating program takes 5000 of them: its notice on the error stream and again after its step.
        screen, errors = run_libro(libro, data, numbers["apareamientos"] + "\n9\n\n")
        notice = "Aviso: genea.dat tiene 6000 animales y el programa de apareamientos trabaja como mucho con 5000"
        check("6000 animals: the mating program's notice on the error stream", notice in errors)
        check("6000 animals: the mating program's notice again after its step",
              ">> " + notice in screen[screen.index(">> apareamientos"):])

        # A sire typed in lower case: named after the step, and no "puede continuar".
        herd(3000)
        with open(os.path.join(data, "genea.txt"), "rb") as genea:
            listed = genea.read().split(b"\r\n")
        for number, line in enumerate(listed):
            if line[15:17].isalpha() and line[15:16] != b"0":
                listed[number] = line[:15] + line[15:26].lower() + line[26:]
                break
        with open(os.path.join(data, "genea.txt"), "wb") as genea:
            genea.write(b"\r\n".join(listed))
        screen, errors = run_libro(libro, data, pedigree_keys)
        named = "genea.txt, l\u00ednea %d (tatuaje %s): el padre %s no es ning\u00fan animal de genea.txt" % (
            number + 1, listed[number][:11].decode().strip(), listed[number][15:26].decode().strip())
        check("mistyped sire: named by ordena", named in errors)
        check("mistyped sire: named again after the step", named in after_step(screen))
        check("mistyped sire: no puede continuar", CONTINUE not in after_step(screen))

        # 5000 animals or fewer: no notice, and the earlier list of those left out is removed.
        herd(3000)
        open(os.path.join(data, "genea_no_incluidos.txt"), "wb").close()
        screen, _ = run_libro(libro, data, pedigree_keys)
        check("3000 animals: no notice", "Aviso" not in screen)
        check("3000 animals: genea_no_incluidos.txt removed",
              not os.path.exists(os.path.join(data, "genea_no_incluidos.txt")))
        check("3000 animals: puede continuar", CONTINUE in after_step(screen))

        # recodifica refuses the list: the first animal out of order, by line and tattoo.
        with open(os.path.join(data, "genea.txt"), "wb") as genea:
            genea.write(b"AA1            0              0              10/01/1999  1          M\r\n"
                        b"BB2            0              0              45/12/1998  1          F\r\n")
        screen, _ = run_libro(libro, data, pedigree_keys)
        check("out of order: the first animal named by its line and tattoo",
              "El primer animal fuera de orden: geneaord.txt, l\u00ednea 2 (tatuaje BB2)" in screen)
        check("out of order: no puede continuar", CONTINUE not in screen)

        # An empty genea.dat at a later step: said, and apareamientos not run.
        screen, _ = run_libro(libro, data, numbers["apareamientos"] + "\n")
        check("empty genea.dat: said", "genea.dat est\u00e1 vac\u00edo" in screen)
        check("empty genea.dat: apareamientos not run", ">> Se ejecuta apareamientos" not in screen)

        # An empty genea.txt: said, ordena not run.
        open(os.path.join(data, "genea.txt"), "wb").close()
        screen, _ = run_libro(libro, data, pedigree_keys)
        check("empty genea.txt: said", "genea.txt est\u00e1 vac\u00edo" in screen)
        check("empty genea.txt: ordena not run", ">> Se ejecuta ordena" not in screen)
        check("empty genea.txt: no puede continuar", CONTINUE not in screen)

        # A genea.txt of one animal without a birth year: no animal reaches genea.dat.
        with open(os.path.join(data, "genea.txt"), "wb") as genea:
            genea.write(b"AA1\r\n")
        screen, _ = run_libro(libro, data, pedigree_keys + "\n")
        check("no readable animal: no puede continuar", CONTINUE not in screen)

        # An empty partos.txt: said, and prolificidad not run.
        with open(os.path.join(data, "partos.txt"), "wb") as partos:
            partos.write(b"\r\n  \r\n")
        screen, _ = run_libro(libro, data, numbers["prolificidad"] + "\n")
        check("empty partos.txt: said", "partos.txt est\u00e1 vac\u00edo" in screen)
        check("empty partos.txt: prolificidad not run", ">> Se ejecuta prolificidad" not in screen)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        sys.exit("pedigree_step_notes: %d failed" % len(failures))


if __name__ == "__main__":
    main()
