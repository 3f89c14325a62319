#!/usr/bin/env python3
"""The programs of the suite and what the harnesses need to know of each.

The names come from programs.txt (one a line, in the order a breeder runs
them); each program's folder holds program.json, the facts about it that the
hostile-input tests, the fuzz targets, the corpus maker, the demo and the
benchmark table use:

  description   what it does, in Spanish, in a few words (the Windows version
                resource of its .exe and the zip's LEEME.txt; read by
                cmake/herd_program.cmake)
  menu          the text of its choice in libro's menu; the choice runs the
                program and those whose "menu_after" names it, and shows
                their names after the text: "Apareamientos (apareamientos)"
  menu_after    instead of "menu": the program is run in the choice of the
                program it names, right after it (recodifica after ordena)
  inputs        the files it reads, spelled as the program spells them; the
                first is the one it cannot run without ([] for none)
  outputs       the files it writes
  outputs_replaced_at_end
                true when a fatal error leaves every earlier output as it was
                (false for a program that writes as it goes)
  output_parts  the numbered pages it writes besides its outputs when one
                page would be too long to print, a text with {n}, the number
                from 1 (optional; certificados_parte_{n}.html)
  outputs_written_when_refused
                outputs that a run writes even when it stops with nothing to
                do, the report that says why (certificados.res when there is
                no animal to certify); the rule above holds for the others
                (optional)
  quit          the keyboard that takes it to its end at the first chance
  writing_keys  the keys of a whole run that writes every output, when those
                that quit write less (optional; "quit" otherwise)
  keyboard_end_status
                the exit status when the keyboard ends before those keys
                (needed only when "quit" is more than Enter)
  sample        a small valid first input, its lines without line ends (this
                and the next three only for a program that reads a file)
  record        one valid line of a long first input: a Python format text
                with {n}, the line number from 1
  number_column a column of sample line 3 inside a number field
  reads_whole_file
                true for a program that reads every record of its first input,
                with no record limit (evaluacion): its 6000-line input gives
                no notice, and "at_limit" shows that all 6000 were read
                (optional; false otherwise)
  at_limit      what shows that a first input of 6000 records was read up to
                the limit: {"file": NAME, "lines": N}, {"file": NAME,
                "holds": TEXT} or {"screen": TEXT}; a program that reads its
                whole first input says so with 6000 there (no notice is asked)
  demo          its step of tools/demo.sh: "keyboard" (the keys) or
                "keyboard_script" (a script in the program's folder, run in the
                demo folder, that prints the keys); "screen": which part of
                its screen to show ({"from_line": N}, {"last": N} or
                {"matching": REGEX}); "show": excerpts of its files shown at the
                end ([{"title", "file", "from" (a regular expression; the
                first line if absent), "lines"}])

Every harness takes what it needs through need(), which stops the run with a
message naming the program and the fact when it is missing: a listed program
is never left out in silence.

    tools/programs.py names            # the names, one a line
    tools/programs.py get NAME FACT    # one fact, as JSON (a string as it is)
    tools/programs.py check FACT...    # every listed program has these facts
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LIST = os.path.join(ROOT, "programs.txt")


class MissingFact(SystemExit):
    pass


class Program:
    def __init__(self, name, facts):
        self.name, self.facts = name, facts
        self.folder = os.path.join(ROOT, name)

    def need(self, fact):
        if fact not in self.facts:
            raise MissingFact(f"{self.name}/program.json has no \"{fact}\", which this harness needs "
                              f"(tools/programs.py tells what each fact is)")
        return self.facts[fact]

    def get(self, fact, default=None):
        return self.facts.get(fact, default)

    @property
    def quit_keys(self):
        return self.need("quit").encode("latin-1")

    @property
    def writing_keys(self):
        return self.get("writing_keys", self.need("quit")).encode("latin-1")

    @property
    def first_input(self):
        inputs = self.need("inputs")
        return inputs[0] if inputs else None


def names():
    with open(LIST, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.lstrip().startswith("#")]


def load(name):
    path = os.path.join(ROOT, name, "program.json")
    if not os.path.isdir(os.path.join(ROOT, name)):
        raise MissingFact(f"programs.txt names {name}, but there is no folder {name}/")
    if not os.path.isfile(path):
        raise MissingFact(f"programs.txt names {name}, but {name}/program.json is missing")
    with open(path, encoding="utf-8") as f:
        try:
            return Program(name, json.load(f))
        except json.JSONDecodeError as error:
            raise MissingFact(f"{name}/program.json does not read as JSON: {error}")


def programs():
    return [load(name) for name in names()]


def main(argv):
    if argv[:1] == ["names"] and len(argv) == 1:
        for name in names():
            print(name)
    elif argv[:1] == ["get"] and len(argv) == 3:
        value = load(argv[1]).need(argv[2])
        print(value if isinstance(value, str) else json.dumps(value))
    elif argv[:1] == ["check"]:
        for program in programs():
            for fact in argv[1:]:
                program.need(fact)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
