#!/usr/bin/env python3
"""Stress run of apareamientos: a 5000-animal pedigree and many random dialogues.

Each dialogue is a random keyboard script (menu choices, identification modes,
crotals and tattoos right and wrong, replies that are not numbers, lone commas,
an end of input anywhere) run as one whole process with a time limit. The script
is built by walking the program's dialogue rules over the pedigree, so the test
knows how every run must end and which sections genea.res must hold:

  - the run ends by itself within the limit, with status 0 or, when the keyboard
    runs out or a reply is not a number, 16 and a message about the keyboard;
  - genea.res holds whole sections only, in the order the options ran: options
    1, 2, 3, 6 and 7 byte for byte as on their own, options 4, 5 and 8 with their
    headings and, when they ran to the end, their whole result.

    stress_apareamientos.py --program PATH [--dialogues N] [--seed S]

HERD_STRESS_DIALOGUES and HERD_STRESS_SEED set the defaults (100 dialogues in CI;
300 or more for a longer run).
"""
import argparse
import concurrent.futures
import os
import random
import shutil
import subprocess
import sys
import tempfile

ANIMALS = 5000
TIME_LIMIT = 120  # seconds for one dialogue
END_PROMPT = b"Program Completed\nPress Enter to Continue.\n"
PROMPT = b"  OPCION ?? "


# ---- the pedigree ----------------------------------------------------------------------

class Animal:
    def __init__(self, code, sire, dam, year, status, sex, tattoo):
        self.code, self.sire, self.dam, self.year = code, sire, dam, year
        self.status, self.sex, self.tattoo = status, sex, tattoo

    @property
    def crotal(self):
        return self.tattoo[5:]

    def line(self):
        """(I6,1X,I6,1X,I6,1X,I4,1X,I1,1X,A1,1X,A11)"""
        return f"{self.code:>6} {self.sire:>6} {self.dam:>6} {self.year:>4} {self.status} {self.sex} {self.tattoo:<11}"


def make_pedigree(seed):
    """5000 animals in birth order, parents always earlier; a few hundred active at the end
    (so option 6 stays near 30,000 rows); some tattoos share their crotal."""
    rng = random.Random(seed)
    animals = []
    for code in range(1, ANIMALS + 1):
        sex = "MF"[code % 2] if rng.random() > 0.01 else rng.choice([" ", "m", "X"])
        if code <= 80:
            sire = dam = 0
        else:
            low = max(1, code - 800)
            males = [a.code for a in animals[low - 1:] if a.sex == "M"]
            females = [a.code for a in animals[low - 1:] if a.sex == "F"]
            sire = rng.choice(males) if males and rng.random() > 0.05 else 0
            dam = rng.choice(females) if females and rng.random() > 0.05 else 0
        year = 1990 + code * 20 // ANIMALS
        status = 1 if code > ANIMALS - 350 and rng.random() > 0.1 else rng.choice([0, 0, 0, 2])
        tattoo = f"ES{code:09d}"
        if code % 97 == 0:  # shares the crotal of an earlier animal
            tattoo = f"PT{rng.randrange(100, 999)}" + animals[rng.randrange(len(animals))].crotal
        animals.append(Animal(code, sire, dam, year, status, sex, tattoo))
    return animals


# ---- the dialogue rules -----------------------------------------------------------------

class Script:
    """Keyboard lines, and what the program must do with them."""

    def __init__(self):
        self.lines = []      # typed lines
        self.options = []    # (option, finished, extra) in the order carried out
        self.ended = None    # "leave", "zero", "not a number" once the run ends by the script

    def type(self, line):
        self.lines.append(line)


class Dialogue:
    def __init__(self, animals, rng):
        self.animals, self.rng = animals, rng
        self.by_tattoo = {}
        self.crotal_count = {}
        for a in animals:
            self.by_tattoo.setdefault(a.tattoo, a)
            self.crotal_count[a.crotal] = self.crotal_count.get(a.crotal, 0) + 1
        self.shared = [c for c, n in self.crotal_count.items() if n > 1]
        self.mode = 0

    # numbers at a whole-number prompt: the reply typed and the value it gives (None: kept)
    def number_reply(self, value):
        rng = self.rng
        shape = rng.random()
        if shape < 0.75:
            return [str(value)], value
        if shape < 0.85:
            signed = [f"+{value}"] if value >= 0 else []
            return [rng.choice([f"  {value}", f"{value},3", f"{value} 8", f"\t{value}/"] + signed)], value
        if shape < 0.92:
            return ["", str(value)], value  # an empty line is passed over
        return [rng.choice([",", "/", " ,9"])], None

    def ask_number(self, script, value):
        lines, read = self.number_reply(value)
        for line in lines:
            script.type(line)
        return read

    def identifier(self, mode):
        """A reply at an animal prompt, by kind."""
        rng = self.rng
        width = 11 if mode == 1 else 6
        kind = rng.random()
        if kind < 0.55:
            animal = rng.choice(self.animals)
            return animal.tattoo if mode == 1 else animal.crotal
        if kind < 0.62 and mode == 0 and self.shared:
            return rng.choice(self.shared)
        if kind < 0.72:
            return "ZZ" + "9" * (width - 2)  # well formed, unknown
        if kind < 0.84:
            return rng.choice(["", "ES12", " 12345", "A" * (width - 1) + " "])  # wrong length
        if kind < 0.90:
            return rng.choice(self.animals).tattoo + "EXTRA"  # cut to the field width
        return "0" if rng.random() < 0.5 else "0" + " " * rng.randrange(1, 4)

    def field(self, reply, mode):
        width = 11 if mode == 1 else 6
        return reply[:width].ljust(width)

    def matches(self, field, mode):
        if mode == 1:
            return 1 if field in self.by_tattoo else 0
        return self.crotal_count.get(field, 0)

    def classify(self, reply, mode):
        field = self.field(reply, mode)
        if field[0] == "0" and field[1:].strip() == "":
            return "zero", field
        if len(field.rstrip(" ")) != len(field):
            return "length", field
        count = self.matches(field, mode)
        if count == 0:
            return "unknown", field
        if mode == 0 and count > 1:
            return "ambiguous", field
        return "found", field

    def mode_question(self, script):
        while True:
            wanted = self.rng.choice([0, 1, 1, 0, 2, 7])
            read = self.ask_number(script, wanted)
            if read is not None:
                self.mode = read
            if self.mode in (0, 1):
                return

    def prompt(self, script):
        reply = self.identifier(self.mode)
        script.type(reply)
        return self.classify(reply, self.mode)

    def option_4(self, script):
        while True:
            self.mode_question(script)
            result, field = self.prompt(script)
            if result == "zero":
                return "zero", None
            if result == "found":
                return "done", (self.mode, field)

    def option_5(self, script):
        while True:
            self.mode_question(script)
            while True:
                result, first = self.prompt(script)
                if result == "zero":
                    return "zero", None
                if result in ("found", "ambiguous"):
                    break
            while True:
                result, second = self.prompt(script)
                if result == "zero":
                    return "zero", None
                if result in ("found", "ambiguous"):
                    break
            if self.mode == 0 and self.matches(first, 0) + self.matches(second, 0) > 2:
                continue
            return "done", None

    def option_8(self, script):
        while True:
            self.mode_question(script)
            while True:
                result, field = self.prompt(script)
                if result == "zero":
                    return "zero", None
                if result == "found":
                    return "done", None
                if result == "ambiguous":
                    break

    def script(self):
        rng = self.rng
        script = Script()
        option = 0
        for _turn in range(rng.randrange(1, 9)):
            if rng.random() < 0.03:
                script.type(rng.choice(["x", "1.5", "abc", "--2"]))  # not a number: fatal
                script.ended = "not a number"
                return script
            wanted = rng.choice([1, 2, 3, 4, 4, 5, 5, 6, 7, 8, 8, 0, 12, -3])
            read = self.ask_number(script, wanted)
            if read is not None:
                option = read
            if option == 9:
                break
            if option in (1, 2, 3, 6, 7):
                script.options.append((option, True, None))
            elif option in (4, 5, 8):
                outcome, extra = {4: self.option_4, 5: self.option_5, 8: self.option_8}[option](script)
                script.options.append((option, outcome == "done", extra))
                if outcome == "zero":
                    script.ended = "zero"
                    return script
        script.type("9")
        script.ended = "leave"
        return script


# ---- checking a run ------------------------------------------------------------------------

SECTION_START = {
    1: b" Coeficiente de consanguinidad animales activos\r\n",
    2: b" Coeficiente de consanguinidad de toda la poblaci\xf3n\r\n",
    3: b" Coeficiente consanguinidad medio por a\xf1o nacimiento\r\n",
    4: b" Coeficiente de parentesco con animales activos\r\n",
    5: b" Coeficiente de parentesco entre 2 animales\r\n",
    6: b" Evaluacion apareamientos\r\n",
    7: b" Apareamientos recomendados\r\n",
    8: b"  \r\n -----------------\r\n Carta genealogica\r\n -----------------\r\n",
}
RULE = b" " + b"_" * 52


def check_dialogue_section(option, finished, extra, section, animals):
    """Faults of one section of option 4, 5 or 8."""
    if not section.startswith(SECTION_START[option]):
        return [f"option {option} section does not start with its heading"]
    if not section.endswith(b"\r\n"):
        return [f"option {option} section ends in the middle of a line"]
    lines = section[:-2].split(b"\r\n")
    if not finished:
        return []
    if option == 5:
        if not lines[-1].startswith(b" Coef. parentestco= ") or len(lines[-1]) != 35:
            return ["option 5 section without its result line"]
    if option == 8:
        if len(lines) < 30 or lines[-1] != RULE or lines[-26] != RULE:
            return ["option 8 section without its whole chart"]
    if option == 4:
        mode, field = extra
        if mode == 1:
            expected = [a.tattoo for a in animals if a.status == 1 and a.tattoo != field]
        else:
            expected = [a.tattoo for a in animals if a.status == 1 and a.crotal != field]
        rows = lines[len(lines) - len(expected):] if expected else []
        got = [row[3:14].decode("latin-1") for row in rows]
        if got != expected or any(len(row) != 22 for row in rows):
            return [f"option 4 section without its {len(expected)} rows"]
    return []


def check_results(script, data, reference, animals):
    faults = []
    position = 0
    for index, (option, finished, extra) in enumerate(script.options):
        if option in reference:
            if data[position:position + len(reference[option])] != reference[option]:
                return faults + [f"section {index + 1} (option {option}) is not the whole section"]
            position += len(reference[option])
            continue
        later = [SECTION_START[o] for o, _, _ in script.options[index + 1:index + 2]]
        end = data.find(later[0], position + 1) if later else len(data)
        if end < 0:
            return faults + [f"section {index + 2} is missing"]
        faults += check_dialogue_section(option, finished, extra, data[position:end], animals)
        position = end
    if position != len(data):
        faults.append(f"genea.res holds {len(data) - position} bytes after its last section")
    return faults


def run_dialogue(binary, pedigree_file, reference, animals, seed):
    rng = random.Random(seed)
    script = Dialogue(animals, rng).script()
    typed = script.lines
    cut = None
    if rng.random() < 0.25 and typed:  # the keyboard ends early
        cut = rng.randrange(len(typed))
        typed = typed[:cut]
    keyboard = b"".join(line.encode("latin-1") + b"\n" for line in typed)
    if cut is None and script.ended in ("leave", "zero"):
        keyboard += b"\n"  # Enter at the end prompt
    folder = tempfile.mkdtemp(prefix="herd-stress-")
    try:
        shutil.copy(pedigree_file, os.path.join(folder, "GENEA.DAT"))
        try:
            done = subprocess.run([binary], cwd=folder, input=keyboard, capture_output=True, timeout=TIME_LIMIT)
        except subprocess.TimeoutExpired:
            return seed, [f"no end after {TIME_LIMIT} s (hang)"], keyboard
        results = os.path.join(folder, "genea.res")
        data = b""
        if os.path.isfile(results):
            with open(results, "rb") as f:
                data = f.read()
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    faults = []
    expected = 0 if cut is None and script.ended in ("leave", "zero") else 16
    message = done.stderr.decode("latin-1")
    if done.returncode != expected:
        faults.append(f"exit status {done.returncode}, expected {expected}")
    if "Sanitizer" in message or "runtime error" in message:
        faults.append("sanitizer report")
    if not done.stdout.endswith(END_PROMPT):
        faults.append("no end prompt")
    if expected == 16 and "teclado" not in message:
        faults.append("the message does not name the keyboard")
    if cut is None:
        faults += check_results(script, data, reference, animals)
    elif data and not data.endswith(b"\r\n"):
        faults.append("genea.res ends in the middle of a line")
    if faults:
        faults.append(f"stderr: {message.strip()[:200]!r}")
    return seed, faults, keyboard


def reference_sections(binary, pedigree_file):
    """Options 1, 2, 3, 6 and 7 on their own: their sections as the program writes them."""
    sections = {}
    for option in (1, 2, 3, 6, 7):
        folder = tempfile.mkdtemp(prefix="herd-stress-")
        try:
            shutil.copy(pedigree_file, os.path.join(folder, "GENEA.DAT"))
            done = subprocess.run([binary], cwd=folder, input=f"{option}\n9\n\n".encode(), capture_output=True,
                                  timeout=TIME_LIMIT)
            if done.returncode != 0:
                sys.exit(f"stress: option {option} alone ends with status {done.returncode}")
            with open(os.path.join(folder, "genea.res"), "rb") as f:
                sections[option] = f.read()
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        if not sections[option].startswith(SECTION_START[option]):
            sys.exit(f"stress: option {option} alone does not write its section")
    return sections


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="the apareamientos executable")
    parser.add_argument("--dialogues", type=int, default=int(os.environ.get("HERD_STRESS_DIALOGUES", "100")))
    parser.add_argument("--seed", type=int, default=int(os.environ.get("HERD_STRESS_SEED", "2010")))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    args.program = os.path.abspath(args.program)

    animals = make_pedigree(args.seed)
    work = tempfile.mkdtemp(prefix="herd-stress-pedigree-")
    try:
        pedigree_file = os.path.join(work, "genea.dat")
        with open(pedigree_file, "wb") as f:
            f.write(b"".join(a.line().encode("latin-1") + b"\r\n" for a in animals))
        reference = reference_sections(args.program, pedigree_file)
        seeds = [args.seed * 100003 + k for k in range(args.dialogues)]
        failed = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            runs = [pool.submit(run_dialogue, args.program, pedigree_file, reference, animals, s) for s in seeds]
            for run in runs:
                seed, faults, keyboard = run.result()
                if faults:
                    failed += 1
                    print(f"FAIL dialogue seed {seed}: keyboard {keyboard[:300]!r}")
                    for fault in faults:
                        print(f"     {fault}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print(f"{args.dialogues - failed} dialogues passed, {failed} failed ({ANIMALS} animals, seed {args.seed})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
