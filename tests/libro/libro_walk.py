#!/usr/bin/env python3
"""libro as staff use it: the whole chain from its menu, typed at it, and the
files compared byte for byte with those of the programs run by hand.

    libro_walk.py --program NAME=PATH ... --sample DIR [--checks chain|all]
    libro_walk.py --libro-folder DIR --runner CMD --reference NAME=PATH ... --sample DIR

--program: the programs to put in a folder beside libro (named with blanks,
quotes and shell signs, so that a shell anywhere on the way would show); they
are also the reference. --libro-folder: a folder that already holds libro and
the programs (the unzipped Windows programs, run with --runner wine); then
--reference names the programs that give the expected files. --sample: the
folder holding genea.txt and partos.txt.

The chain: the pedigree step, matings (options 1 and 8), prolificacy, the
genetic evaluation (REML; when it is there), demography, the season's contributions and its plan (the plan told as missing
when it is not there), the pedigree certificates (when they are there), then
a second mating session, which must leave the first session's genea.res in
historico/ (as paso01_genea.res). --checks all adds: a missing program, a program ending with 16,
the problems of a faulty pedigree, end of input at the menu, every key of a
chain given at once and, without a runner, Ctrl-C in a program.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from keyboard_driver import KeyboardSession  # noqa: E402
import programs as suite  # noqa: E402

MENU = "OPCION ??"  # the mating program's menu
LIBRO_MENU = "OPCIÓN ??"  # libro's own
ENTER = "Press Enter to Continue."
# A folder name that a shell would split and run pieces of.
ODD_NAME = "programas y datos; touch INYECTADO $(touch INYECTADO2) `touch INYECTADO3` & echo INYECTADO4 'x' %OS%"
CHAIN_PROGRAMS = ["ordena", "recodifica", "apareamientos", "prolificidad", "demografia"]
# The menu's choices, from the programs' "menu" facts in the order of programs.txt; SALIR follows.
MENU_PROGRAMS = [program.name for program in suite.programs() if program.get("menu")]
QUIT = str(len(MENU_PROGRAMS) + 1)


def choice(program):
    return str(MENU_PROGRAMS.index(program) + 1)


def named_pairs(pairs):
    out = {}
    for pair in pairs:
        name, _, path = pair.partition("=")
        out[name] = os.path.abspath(path)
    return out


def files_in(folder):
    return {name: open(os.path.join(folder, name), "rb").read()
            for name in sorted(os.listdir(folder)) if os.path.isfile(os.path.join(folder, name))}


def copy_sample(sample, folder, names=("genea.txt", "partos.txt")):
    os.makedirs(folder)
    for name in names:
        shutil.copyfile(os.path.join(sample, name), os.path.join(folder, name))


def by_hand(reference, folder, program, keys):
    """Runs one program as started by hand, all its keys at once."""
    done = subprocess.run([reference[program]], cwd=folder, input=keys.encode("cp1252"), capture_output=True,
                          timeout=300)
    if done.returncode != 0:
        raise AssertionError("%s by hand ended with %d: %r" % (program, done.returncode, done.stderr[-500:]))


class Walk:
    def __init__(self, libro_command, reference, work, sample, has_plan, has_certificates=False,
                 has_evaluation=False):
        self.libro = libro_command
        self.reference = reference
        self.work = work
        self.sample = sample
        self.has_plan = has_plan
        self.has_certificates = has_certificates
        self.has_evaluation = has_evaluation
        self.failures = []

    def check(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAILED:", message)
        return condition

    def session(self, folder):
        return KeyboardSession(self.libro, cwd=folder)

    def ended(self, session, what):
        session.answer(LIBRO_MENU, QUIT)
        session.answer(ENTER, "")
        status, screen, errors = session.finish()
        self.check(status == 0, "%s: libro ended with %d; errors: %r" % (what, status, errors[-500:]))
        return screen

    def tattoo_with_parents(self):
        for line in open(os.path.join(self.sample, "genea.txt"), "rb").read().decode("cp1252").splitlines()[::-1]:
            if len(line) > 40 and line[15:26].strip() not in ("", "0") and line[30:41].strip() not in ("", "0"):
                return line[:11]
        raise AssertionError("the sample has no animal with both parents")

    def chain(self):
        data = os.path.join(self.work, ODD_NAME.replace("programas", "datos"))
        hand = os.path.join(self.work, "a-mano")
        copy_sample(self.sample, data)
        copy_sample(self.sample, hand)
        tattoo = self.tattoo_with_parents()

        session = self.session(data)
        session.answer(LIBRO_MENU, "1")
        session.answer(ENTER, "")  # ordena
        session.answer(ENTER, "")  # recodifica
        session.wait_for(">> recodifica ha terminado bien; ha escrito genea.dat")
        session.wait_for(">> infogen.res no se\xf1ala ning\xfan problema")
        session.answer(LIBRO_MENU, choice("apareamientos"))
        session.answer(MENU, "1")
        session.answer(MENU, "8")
        session.answer("Identificar animales por crotal (0) o tatuaje(1) ?", "1")
        session.answer("Animal ? (0=salir)", tattoo)
        session.answer(MENU, "9")
        session.answer(ENTER, "")
        session.wait_for(">> apareamientos ha terminado bien; ha escrito genea.res")
        session.answer(LIBRO_MENU, choice("prolificidad"))
        session.answer(ENTER, "")
        session.wait_for(">> prolificidad ha terminado bien; ha escrito infopar.res")
        if self.has_evaluation:
            session.answer(LIBRO_MENU, choice("evaluacion"))
            session.answer("Heredabilidad (Intro: estimarla por REML) ?", "")
            session.answer(ENTER, "")
            session.wait_for(">> evaluacion ha terminado bien; ha escrito evaluacion.res")
        session.answer(LIBRO_MENU, choice("demografia"))
        session.answer(ENTER, "")
        session.wait_for(">> demografia ha terminado bien; ha escrito demografia.res")
        session.answer(LIBRO_MENU, choice("contribuciones"))
        session.answer("Camadas de la temporada (Intro:", "")
        if self.has_evaluation:  # the EBVs of evaluacion.csv are the merits: the rate is asked
            session.answer("Aumento de consanguinidad por generación", "")
        session.answer(ENTER, "")
        session.wait_for(">> contribuciones ha terminado bien; ha escrito")
        session.answer(LIBRO_MENU, choice("cubriciones"))
        if self.has_plan:
            session.answer(ENTER, "")
            session.wait_for(">> cubriciones ha terminado")
        else:
            session.wait_for(">> No se encuentra el programa cubriciones junto a libro")
        if self.has_certificates:
            session.answer(LIBRO_MENU, choice("certificados"))
            session.answer(ENTER, "")
            session.wait_for(">> certificados ha terminado bien; ha escrito certificados.html")
        screen = self.ended(session, "the chain")
        self.check(b"Copia de los ficheros anteriores" not in screen, "the first session found reports to keep")

        by_hand(self.reference, hand, "ordena", "\n")
        by_hand(self.reference, hand, "recodifica", "\n")
        by_hand(self.reference, hand, "apareamientos", "1\n8\n1\n%s\n9\n\n" % tattoo)
        by_hand(self.reference, hand, "prolificidad", "\n")
        if self.has_evaluation and "evaluacion" in self.reference:
            by_hand(self.reference, hand, "evaluacion", "\n\n")
        by_hand(self.reference, hand, "demografia", "\n")
        by_hand(self.reference, hand, "contribuciones", "\n\n")
        if self.has_plan and "cubriciones" in self.reference:
            by_hand(self.reference, hand, "cubriciones", "\n")
        if self.has_certificates and "certificados" in self.reference:
            by_hand(self.reference, hand, "certificados", "\n")
        self.same_files(data, hand, "after the chain")
        self.check(not os.path.exists(os.path.join(data, "historico")), "historico/ made with nothing to keep")
        first_report = open(os.path.join(data, "genea.res"), "rb").read()

        session = self.session(data)
        session.answer(LIBRO_MENU, choice("apareamientos"))
        session.wait_for(">> Copia de los ficheros anteriores en historico")
        session.answer(MENU, "2")
        session.answer(MENU, "9")
        session.answer(ENTER, "")
        session.wait_for(">> apareamientos ha terminado bien; ha escrito genea.res")
        self.ended(session, "the second mating session")
        by_hand(self.reference, hand, "apareamientos", "2\n9\n\n")
        self.same_files(data, hand, "after the second mating session")
        kept = os.listdir(os.path.join(data, "historico"))
        if self.check(len(kept) == 1, "historico/ holds %r, expected one dated folder" % kept):
            copies = files_in(os.path.join(data, "historico", kept[0]))
            self.check(list(copies) == ["paso01_genea.res"], "historico/%s holds %r" % (kept[0], list(copies)))
            self.check(copies.get("paso01_genea.res") == first_report,
                       "historico/%s/paso01_genea.res is not the first session's report" % kept[0])
        self.no_shell_ran(data)

    def same_files(self, got_folder, want_folder, when):
        got, want = files_in(got_folder), files_in(want_folder)
        self.check(sorted(got) == sorted(want), "%s: files %s, by hand %s" % (when, sorted(got), sorted(want)))
        for name in sorted(set(got) & set(want)):
            self.check(got[name] == want[name], "%s: %s differs from the file written by hand" % (when, name))

    def no_shell_ran(self, data):
        for folder in (data, self.work, os.path.dirname(os.path.abspath(self.libro[-1]))):
            for name in os.listdir(folder):
                self.check(not name.startswith("INYECTADO"), "a shell ran a piece of a folder name in %s" % folder)

    def missing_program(self, libro_folder):
        lacking = os.path.join(self.work, "sin-demografia")
        shutil.copytree(libro_folder, lacking)
        suffix = os.path.splitext(self.libro[-1])[1]  # ".exe" for the Windows programs
        os.remove(os.path.join(lacking, "demografia" + suffix))
        data = os.path.join(self.work, "datos-sin-programa")
        copy_sample(self.sample, data)
        session = KeyboardSession(self.libro[:-1] + [os.path.join(lacking, "libro" + suffix)], cwd=data)
        session.answer(LIBRO_MENU, choice("demografia"))
        session.wait_for(">> No se encuentra el programa demografia junto a libro")
        session.answer(LIBRO_MENU, choice("prolificidad"))  # the menu came back and works
        session.answer(ENTER, "")
        session.wait_for(">> prolificidad ha terminado bien")
        self.ended(session, "a missing program")

    def fatal_end(self):
        data = os.path.join(self.work, "datos-sin-partos")
        copy_sample(self.sample, data, names=("genea.txt",))
        session = self.session(data)
        session.answer(LIBRO_MENU, choice("prolificidad"))
        session.answer(ENTER, "")
        session.wait_for(">> prolificidad ha terminado con un error grave (vea el mensaje de arriba); "
                         "no ha escrito ning\xfan fichero.")
        session.answer(LIBRO_MENU, "1")  # the menu came back and works
        session.answer(ENTER, "")
        session.answer(ENTER, "")
        session.wait_for(">> infogen.res no se\xf1ala ning\xfan problema")
        self.ended(session, "a program ending with 16")

    def pedigree_problems(self):
        data = os.path.join(self.work, "datos-con-errores")
        copy_sample(os.path.join(self.sample, "con-errores"), data, names=("genea.txt",))
        session = self.session(data)
        session.answer(LIBRO_MENU, "1")
        session.answer(ENTER, "")
        session.answer(ENTER, "")
        session.wait_for("Problemas de la genealog\xeda (infogen.res)")
        session.wait_for("AVISO: HIJO NACIDO ANTES QUE PARENTAL")
        session.wait_for(">> infogen.res se\xf1ala")
        session.wait_for("Corr\xedjalos en genea.txt antes de continuar")
        self.ended(session, "a faulty pedigree")

    def interrupt_in_a_program(self):
        """Ctrl-C while a program runs ends that program, not libro: the menu comes back."""
        data = os.path.join(self.work, "datos-interrumpidos")
        copy_sample(self.sample, data)
        session = KeyboardSession(self.libro, cwd=data, own_group=True)
        session.answer(LIBRO_MENU, "1")
        session.answer(ENTER, "")
        session.answer(ENTER, "")
        session.wait_for(">> infogen.res no se\xf1ala ning\xfan problema")
        session.answer(LIBRO_MENU, choice("apareamientos"))
        session.wait_for(MENU)  # apareamientos waits at its menu
        session.interrupt()
        session.wait_for(">> apareamientos se ha interrumpido antes de terminar")
        self.ended(session, "an interrupt in a program")

    def outputs_completed_after_a_kill(self):
        """contribuciones killed (SIGKILL, as by the Task Manager) between the renames of its outputs,
        under libro: libro completes the set at once and says so; the files are those of a whole
        run by hand."""
        data = os.path.join(self.work, "datos-juego-cortado")
        hand = os.path.join(self.work, "a-mano-juego-cortado")
        for folder in (data, hand):
            copy_sample(self.sample, folder)
            by_hand(self.reference, folder, "ordena", "\n")
            by_hand(self.reference, folder, "recodifica", "\n")
        by_hand(self.reference, hand, "contribuciones", "\n\n")
        # Beside a copy of libro, contribuciones is strace stopping the real one at its second rename.
        programs = os.path.join(self.work, "programas-juego-cortado")
        os.makedirs(programs)
        for name, path in self.reference.items():
            shutil.copy2(path, os.path.join(programs, name if name != "contribuciones" else "contribuciones-real"))
        wrapper = os.path.join(programs, "contribuciones")
        with open(wrapper, "w") as f:
            # (a sanitizer build's leak check cannot run under ptrace)
            f.write('#!/bin/sh\nASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec strace -f -qq '
                    '-o /dev/null -e inject=rename:signal=KILL:when=2 "%s"\n' % os.path.join(programs, "contribuciones-real"))
        os.chmod(wrapper, 0o755)
        session = KeyboardSession([os.path.join(programs, "libro")], cwd=data)
        session.answer(LIBRO_MENU, choice("contribuciones"))
        session.answer("Camadas de la temporada", "")
        session.wait_for(">> contribuciones se ha interrumpido antes de terminar")
        session.wait_for("se ha completado la sustitución")
        self.ended(session, "outputs completed after a kill")
        self.same_files(data, hand, "after contribuciones was killed between its renames")

    def every_list_kept(self):
        """Two contribuciones runs in one session, over a hand-made cubriciones.txt: every list and
        report each run replaces is kept under its step, the hand-made list and its copy
        cubriciones_anterior.txt among them."""
        data = os.path.join(self.work, "datos-listas")
        copy_sample(self.sample, data)
        by_hand(self.reference, data, "ordena", "\n")
        by_hand(self.reference, data, "recodifica", "\n")
        hand_made = open(os.path.join(self.sample, "genea.txt"), "rb").read()[:11] + b"       1\r\n"
        with open(os.path.join(data, "cubriciones.txt"), "wb") as f:
            f.write(hand_made)
        session = self.session(data)
        reports = []
        for litters in ("", "150"):
            session.answer(LIBRO_MENU, choice("contribuciones"))
            session.answer("Camadas de la temporada", litters)
            session.answer(ENTER, "")
            session.wait_for(">> contribuciones ha terminado bien")
            reports.append({name: open(os.path.join(data, name), "rb").read()
                            for name in ("contribuciones.res", "cubriciones.txt")})
        self.ended(session, "two contribuciones runs")
        kept = os.listdir(os.path.join(data, "historico"))
        want = {"paso01_cubriciones.txt": hand_made, "paso02_cubriciones_anterior.txt": hand_made,
                "paso02_cubriciones.txt": reports[0]["cubriciones.txt"],
                "paso02_contribuciones.res": reports[0]["contribuciones.res"]}
        if self.check(len(kept) == 1, "one session made the folders %r in historico/" % kept):
            copies = files_in(os.path.join(data, "historico", kept[0]))
            for name, data_kept in want.items():
                self.check(copies.get(name) == data_kept, "historico/%s/%s is not the file the step replaced"
                           % (kept[0], name))

    def keys_typed_ahead(self):
        """Every key of a chain given at once, as from a file (libro < teclas.txt): each program
        takes its own replies and leaves the rest to libro's menu and the next program."""
        data = os.path.join(self.work, "datos-teclas-de-una-vez")
        hand = os.path.join(self.work, "a-mano-teclas-de-una-vez")
        copy_sample(self.sample, data)
        copy_sample(self.sample, hand)
        keys = ("1\n\n\n" + choice("apareamientos") + "\n1\n9\n\n" + choice("prolificidad") + "\n\n" +
                choice("demografia") + "\n\n" + QUIT + "\n\n")
        done = subprocess.run(self.libro, cwd=data, input=keys.encode("cp1252"), capture_output=True, timeout=600)
        self.check(done.returncode == 0, "keys typed ahead: libro ended with %d" % done.returncode)
        for program in ("recodifica", "apareamientos", "prolificidad", "demografia"):
            self.check((">> %s ha terminado bien" % program).encode("cp1252") in done.stdout,
                       "keys typed ahead: %s did not end well; errors: %r" % (program, done.stderr[-300:]))
        by_hand(self.reference, hand, "ordena", "\n")
        by_hand(self.reference, hand, "recodifica", "\n")
        by_hand(self.reference, hand, "apareamientos", "1\n9\n\n")
        by_hand(self.reference, hand, "prolificidad", "\n")
        by_hand(self.reference, hand, "demografia", "\n")
        self.same_files(data, hand, "keys typed ahead")

    def mating_session_in_the_folder(self):
        """A mating session that another apareamientos holds: libro says genea.res is in use and
        runs nothing, copies nothing; the other session ends as it would alone."""
        data = os.path.join(self.work, "datos-sesion-ocupada")
        copy_sample(self.sample, data)
        for program, keys in (("ordena", "\n"), ("recodifica", "\n"), ("apareamientos", "1\n9\n\n")):
            by_hand(self.reference, data, program, keys)
        other = KeyboardSession([self.reference["apareamientos"]], cwd=data)
        other.wait_for(MENU)
        session = self.session(data)
        session.answer(LIBRO_MENU, choice("apareamientos"))
        session.wait_for(">> genea.res está en uso por otra sesión")
        session.wait_for("no se ejecuta apareamientos")
        screen = self.ended(session, "a mating session held elsewhere")
        self.check(b">> Se ejecuta apareamientos" not in screen, "libro ran apareamientos on a held genea.res")
        self.check(not os.path.exists(os.path.join(data, "historico")), "libro copied a held genea.res")
        other.type_line("9")
        other.answer(ENTER, "")
        status, _, errors = other.finish()
        self.check(status == 0, "the other mating session ended with %d: %r" % (status, errors[-300:]))

    def one_historico_folder_per_session(self):
        """Three choices that replace reports in one session: one dated folder, and every report a
        step replaces kept under the step's order, also the one the session's first mating
        session wrote."""
        data = os.path.join(self.work, "datos-una-carpeta")
        copy_sample(self.sample, data)
        for program, keys in (("ordena", "\n"), ("recodifica", "\n"), ("apareamientos", "1\n9\n\n"),
                              ("prolificidad", "\n")):
            by_hand(self.reference, data, program, keys)
        earlier = {name: open(os.path.join(data, name), "rb").read() for name in ("genea.res", "infopar.res")}
        session = self.session(data)
        written = {}
        for step, (chosen, keys) in enumerate(((choice("apareamientos"), ["2", "9"]), (choice("prolificidad"), []),
                                              (choice("apareamientos"), ["9"])), 1):
            session.answer(LIBRO_MENU, chosen)
            for key in keys:
                session.answer(MENU, key)
            session.answer(ENTER, "")
            session.wait_for(" ha terminado bien")
            if step == 1:
                written = open(os.path.join(data, "genea.res"), "rb").read()
        screen = self.ended(session, "one historico folder per session")
        kept = os.listdir(os.path.join(data, "historico"))
        want = {"paso01_genea.res": earlier["genea.res"], "paso02_infopar.res": earlier["infopar.res"],
                "paso03_genea.res": written}
        if self.check(len(kept) == 1, "one session made the folders %r in historico/" % kept):
            copies = files_in(os.path.join(data, "historico", kept[0]))
            self.check(copies == want, "historico/%s holds %r, expected %r" % (kept[0], sorted(copies), sorted(want)))
        self.check(screen.count(b">> Copia de los ficheros anteriores") == 3,
                   "the session did not keep what each step replaced")

    def end_of_input_at_menu(self):
        data = os.path.join(self.work, "datos-fin")
        copy_sample(self.sample, data)
        session = self.session(data)
        session.wait_for(LIBRO_MENU)
        status, screen, _ = session.finish()
        self.check(status == 0, "end of input at the menu: status %d" % status)
        self.check(screen.replace(b"\r\n", b"\n").endswith(b"Program Completed\nPress Enter to Continue.\n"),
                   "end of input at the menu: no end prompt, screen ends %r" % screen[-80:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", action="append", default=[], help="NAME=PATH, put beside libro")
    parser.add_argument("--libro-folder")
    parser.add_argument("--runner", default="")
    parser.add_argument("--reference", action="append", default=[], help="NAME=PATH, run by hand")
    parser.add_argument("--sample", required=True)
    parser.add_argument("--checks", choices=["chain", "all"], default="chain")
    parser.add_argument("--keep", action="store_true", help="keep the work folder")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="libro-walk-")
    try:
        programs = named_pairs(args.program)
        if args.libro_folder:
            libro_folder = os.path.abspath(args.libro_folder)
            reference = named_pairs(args.reference)
        else:
            libro_folder = os.path.join(work, ODD_NAME)
            os.makedirs(libro_folder)
            for name, path in programs.items():
                shutil.copy2(path, os.path.join(libro_folder, name))
            reference = programs
        libro = [name for name in os.listdir(libro_folder) if name in ("libro", "libro.exe")]
        command = args.runner.split() + [os.path.join(libro_folder, libro[0])]
        has_plan = any(name.startswith("cubriciones") for name in os.listdir(libro_folder))
        has_certificates = any(name.startswith("certificados") for name in os.listdir(libro_folder))
        has_evaluation = any(name.startswith("evaluacion") for name in os.listdir(libro_folder))
        walk = Walk(command, reference, work, os.path.abspath(args.sample), has_plan, has_certificates,
                    has_evaluation)
        walk.chain()
        if args.checks == "all":
            walk.missing_program(libro_folder)
            walk.fatal_end()
            walk.pedigree_problems()
            walk.end_of_input_at_menu()
            walk.keys_typed_ahead()
            walk.one_historico_folder_per_session()
            walk.every_list_kept()
            if not args.runner:
                walk.mating_session_in_the_folder()  # a Linux program holds genea.res: not seen under Wine
            if not args.runner:
                walk.interrupt_in_a_program()  # signals and process groups: Linux
            if not args.runner and shutil.which("strace"):
                walk.outputs_completed_after_a_kill()
        if walk.failures:
            print("%d check(s) failed (work folder: %s)" % (len(walk.failures), work))
            args.keep = True
            return 1
        print("libro walk: every check passed")
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
