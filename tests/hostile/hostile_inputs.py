#!/usr/bin/env python3
"""Hostile inputs, end to end, for every program of the suite.

Each case runs one program in a fresh folder holding its files and feeds it a
keyboard input. Whatever the input, a run must:

  - end by itself (no hang) with exit status 0 or, after a fatal error, 16;
    never by a signal or a sanitizer report;
  - after a fatal error, say on the error stream, in Spanish, which file (or
    the keyboard) is at fault and what the fault is;
  - after a fatal error, leave every earlier output file as it was (a program
    that writes as it goes, like the mating program's genea.res, keeps whole
    lines);
  - never change its input files, and show the end prompt.

Beside the inputs, the table runs every program under hostile conditions
wherever one applies: an input named by a link to nothing, a FIFO or a device;
closed standard streams; a file-size limit; a screen closed by its reader; an
address-space limit at every point from the least at which the program starts
up to what it needs; the temporaries that a killed run left; a kill at each
point of the replacement of several outputs (strace); an interrupt at its
first wait; a second session in the same folder.

The programs are those of programs.txt; what a case needs to know of each one
(its files, the keys that end it, a small valid input, ...) comes from its
program.json (see tools/programs.py). A listed program without its --program
path, or without a fact a case needs, fails the run.

    hostile_inputs.py --program ordena=PATH --program recodifica=PATH ...
"""
import argparse
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import programs as suite  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import herd_lines  # noqa: E402

TIME_LIMIT = 120  # seconds for one run; the largest input (5000 animals) takes about one
EARLIER = b"earlier results of an earlier run\r\n"
END_PROMPT = b"Program Completed\nPress Enter to Continue.\n"
DIRECTORY = object()  # a folder in place of a file
FIFO = object()       # a named pipe that nobody writes
DANGLING = object()   # a link to a file that does not exist
DEVICE = object()     # a link to a device that never ends (/dev/zero)
# What each one is called in the messages.
NOT_A_FILE = {DIRECTORY: "es una carpeta", FIFO: "es una tubería (fifo)",
              DANGLING: "es un enlace a un fichero que no existe", DEVICE: "es un dispositivo"}
# Words of which a fatal message must hold one when the fault is not fixed in advance.
ANY_FAULT = ("lectura", "campo", "no v\u00e1lido", "demasiado grande", "ordenados", "columnas fijas")
PROGRAMS = {program.name: program for program in suite.programs()}


# ---- well-formed lines of each input file ---------------------------------------------------

# The layouts are herd_lines'; here each line is bytes, as the cases join them.
def pedigree_line(*fields, **named):
    return herd_lines.pedigree_line(*fields, **named).encode("latin-1")


def coded_line(code, sire=0, dam=0, year=2000, status="1", sex="M", tattoo=None):
    return herd_lines.coded_line(code, sire, dam, year, status, sex, tattoo).encode("latin-1")


def farrowing_line(*fields, **named):
    return herd_lines.farrowing_line(*fields, **named).encode("latin-1")


def lines(records, ending=b"\r\n"):
    return b"".join(r + ending for r in records)


def sample(program):
    """The program's small valid first input, one bytes object a line."""
    return [line.encode("latin-1") for line in PROGRAMS[program].need("sample")]


def quit_keys(program):
    return PROGRAMS[program].quit_keys


def keyboard_end_status(program):
    """The exit status when the keyboard ends before the keys that quit: 0 for a program that
    asks nothing but Enter at its end prompt, else what its program.json says."""
    facts = PROGRAMS[program]
    return 0 if facts.need("quit") == "\n" else facts.need("keyboard_end_status")


def many(program, count):
    """A valid first input of `count` records."""
    record = PROGRAMS[program].need("record")
    return [record.format(n=n).encode("latin-1") for n in range(1, count + 1)]


def garbage(seed, size):
    rng = random.Random(seed)
    return bytes(rng.randrange(256) for _ in range(size))


# ---- the cases ---------------------------------------------------------------------------

class Case:
    """One run. `status` is 0, 16, or None for either; `fault` lists words of which at least
    one must be in the error message when the run is fatal; `check` looks at the folder."""

    def __init__(self, program, name, files, keyboard=None, status=None, names=None, fault=(),
                 check=None, notice=None, earlier=True, read_only_folder=False, condition=None):
        facts = PROGRAMS[program]
        self.program, self.name, self.files = program, name, files
        self.condition = condition or Condition()
        self.keyboard = quit_keys(program) if keyboard is None else keyboard
        self.status, self.fault, self.check, self.notice = status, fault, check, notice
        self.names = names if names is not None else [facts.first_input]
        self.earlier, self.read_only_folder = earlier, read_only_folder
        self.outputs = facts.need("outputs")
        self.replaced_at_end = facts.need("outputs_replaced_at_end")
        self.written_when_refused = facts.get("outputs_written_when_refused", [])


def cases():
    found = []
    for program in PROGRAMS:
        found += cases_of(program) + EXTRA_CASES.get(program, lambda: [])()
    found += condition_cases()
    return found


def cases_of(program):
    """The cases every program meets, from the facts of its program.json."""
    facts = PROGRAMS[program]
    source = facts.first_input
    outputs = facts.need("outputs")
    # A keyboard of binary garbage: whatever it answers, the run ends cleanly.
    files = {source: lines(sample(program))} if source else {}
    out = [Case(program, "keyboard of binary garbage", dict(files), keyboard=garbage(7, 200) + b"\n",
                names=[name for name in (source, "teclado") if name],
                fault=ANY_FAULT + ("no es un n\u00famero", "se ha acabado"))]
    if source is None:
        return out + outputs_cases(program, {})
    good = sample(program)

    # Binary garbage: whatever it reads as, the run ends cleanly.
    for seed in (1, 2, 3):
        out.append(Case(program, f"binary garbage {seed}", {source: garbage(seed, 3000)},
                        fault=ANY_FAULT))

    # NUL bytes in a number column: a field error naming the file and the line.
    broken = bytearray(good[2])
    broken[facts.need("number_column") - 1] = 0
    out.append(Case(program, "NUL byte in a number column", {source: lines(good[:2] + [bytes(broken)] + good[3:])},
                    status=16, fault=("l\u00ednea 3",)))

    # A line of one megabyte: the columns after the layout are ignored.
    long_line = good[-1] + b" " * (1 << 20)
    out.append(Case(program, "1 MB line", {source: lines(good[:-1] + [long_line])}, status=0))
    # A megabyte of letters on one line: a field error, or a lone long record.
    out.append(Case(program, "1 MB line of letters", {source: lines(good + [b"Z" * (1 << 20)])},
                    status=16, fault=("lectura", "campo", "no v\u00e1lido")))

    # CR-only line endings: a single line as far as the file goes (lines end at LF).
    out.append(Case(program, "CR-only line endings", {source: lines(good, b"\r")}, fault=ANY_FAULT))

    # More records than the program takes: the first 5000, one notice naming the file; or, for a
    # program that reads its whole first input (at_limit, or reads_whole_file), all 6000 and no
    # notice asked.
    at_limit = facts.need("at_limit")
    whole = facts.get("reads_whole_file", False) or reads_whole(at_limit)
    out.append(Case(program, "6000-line file", {source: lines(many(program, 6000))}, status=0,
                    notice=None if whole else ("5000", source.lower()),
                    check=read_to_the_limit(at_limit)))

    # No keyboard at all: a program that asks only at its end prompt goes on at the end of input.
    if facts.need("quit") == "\n":
        out.append(Case(program, "keyboard empty at the end prompt", {source: lines(good)}, keyboard=b"", status=0))

    # A missing input file: fatal before any output is touched.
    out.append(Case(program, "missing input file", {}, status=16, fault=("no existe", "no se puede abrir")))
    # The input name taken by a folder.
    out.append(Case(program, "input name is a folder", {source: DIRECTORY}, status=16,
                    fault=("carpeta", "no se puede abrir")))
    return out + not_a_file_cases(program) + outputs_cases(program, {source: lines(good)})


def not_a_file_cases(program):
    """Each input's name taken by what is not a file: said in the words of every input, and
    never an open that waits for a writer."""
    facts = PROGRAMS[program]
    out = []
    for name in facts.need("inputs"):
        others = {} if name == facts.first_input else {facts.first_input: lines(sample(program))}
        for kind, what in ((DANGLING, "a dangling link"), (FIFO, "a FIFO"), (DEVICE, "a device")):
            out.append(Case(program, f"input {name} is {what}", dict(others, **{name: kind}), status=16,
                            names=[name], fault=(NOT_A_FILE[kind],)))
    return out


def outputs_cases(program, files):
    """Outputs that cannot be written."""
    outputs = PROGRAMS[program].need("outputs")
    out = []
    in_place = not PROGRAMS[program].need("outputs_replaced_at_end")
    for output in outputs:
        out.append(Case(program, f"output {output} is a folder", dict(files, **{output: DIRECTORY}),
                        status=16, names=[output], fault=("carpeta", "no se puede", "no admite")))
        # A file replaced at the end takes the FIFO's place; one written in place refuses it.
        out.append(Case(program, f"output {output} is a FIFO", dict(files, **{output: FIFO}),
                        status=16 if in_place else None, names=[output], fault=(NOT_A_FILE[FIFO],)))
    if outputs:
        out.append(Case(program, "read-only output folder", dict(files), status=16,
                        names=outputs[:1], fault=("no admite", "no se puede", "permiso"),
                        read_only_folder=True, earlier=False))
    return out


# ---- cases of one program, beyond those every program meets ------------------------------

def nul_in_identifier(program):
    """NUL bytes in an identifier are data, copied byte for byte into the first output."""
    good = sample(program)
    nul_tattoo = bytearray(good[-1])
    nul_tattoo[3] = 0
    return Case(program, "NUL byte in an identifier", {PROGRAMS[program].first_input: lines(good[:-1] + [bytes(nul_tattoo)])},
                status=0, check=output_contains(PROGRAMS[program].need("outputs")[0], bytes(nul_tattoo[:11])))


def widest_dates(program):
    """Numbers at the edge of what their columns hold."""
    widest = pedigree_line("ES000000099", day=99, month=99, year=9999)
    return Case(program, "widest numbers of the columns",
                {PROGRAMS[program].first_input: lines(sample(program) + [widest])}, status=0)


def cr_alone_after_cr_lf(program):
    """Lines ending in CR LF, then lines ending in a carriage return alone: the notice names the
    file and the first line with a carriage return alone."""
    facts = PROGRAMS[program]
    good = sample(program)
    text = lines(good[:3]) + b"".join(line + b"\r" for line in good[3:] * 1000)
    return Case(program, "CR LF lines, then CR-only lines", {facts.first_input: text}, status=0,
                notice=("l\u00ednea 4", facts.first_input.lower()))


def ordena_cases():
    # A pause at the end of the keyboard goes on: the year-zero pause, wherever the line stands.
    one_tattoo = [sample("ordena")[0]] * 100000
    blank_sires = [b"ES%09d                   0              01/01/2010  1          F" % n for n in range(3000)]
    return [nul_in_identifier("ordena"), widest_dates("ordena"), cr_alone_after_cr_lf("ordena"),
            Case("ordena", "keyboard ends at a pause", {"genea.txt": lines([b""] + sample("ordena"))},
                 keyboard=b"", status=0),
            Case("ordena", "year 0 past line 5000", {"genea.txt": lines(many("ordena", 5500) + [b""])},
                 keyboard=b"", status=0, check=screen_holds(b"julday: there is no year zero")),
            Case("ordena", "100,000 lines of one tattoo", {"genea.txt": lines(one_tattoo)}, status=0,
                 check=line_count("geneaord.txt", 100000)),
            Case("ordena", "blank sire fields and 150,000 blank lines",
                 {"genea.txt": lines(blank_sires + [b""] * 150000)}, keyboard=b"", status=0,
                 check=line_count("geneaord.txt", 153000))]


def prolificidad_cases():
    good = sample("prolificidad")
    # A real beyond single precision reads as infinity, not as a field error.
    heavy = [farrowing_line("C1", "T1", "B1", weaned="99.99") for _ in range(200)]
    return [nul_in_identifier("prolificidad"), cr_alone_after_cr_lf("prolificidad"),
            Case("prolificidad", "real too large for single precision",
                 {"partos.txt": lines(good + [farrowing_line("C9", "T9", "B9", weaned="9E+99")])},
                 status=0, check=output_contains("infopar.res", b"Inf")),
            Case("prolificidad", "sums too wide for their columns", {"partos.txt": lines(heavy)}, status=0,
                 check=output_contains("infopar.res", b"*****"))]


def apareamientos_cases():
    # Codes beyond what the table holds.
    wild = [coded_line(999999, 888888, -99999, 9999, sex="F"), coded_line(-5, 999999, 999999, -999)]
    return [Case("apareamientos", "codes outside the table", {"GENEA.DAT": lines(sample("apareamientos") + wild)},
                 keyboard=b"1\n2\n3\n6\n7\n9\n\n", status=0)] + dialogue_cases()


def dialogue_cases():
    """The mating program's keyboard ending in the middle of a dialogue."""
    pedigree = {"GENEA.DAT": lines(sample("apareamientos"))}
    out = []
    for keyboard, where in [(b"", "the first menu"), (b"1\n", "the menu after an option"),
                            (b"4\n", "the mode question"), (b"4\n1\n", "the tattoo prompt"),
                            (b"4\n0\n", "the crotal prompt"), (b"5\n1\nES000000003\n", "the second animal"),
                            (b"8\n0\n000004\n", "the menu after a chart"), (b"4\n1\nES0000\n", "a retry"),
                            (b"6\n7\n", "the menu after the grid")]:
        out.append(Case("apareamientos", f"keyboard ends at {where}", dict(pedigree), keyboard=keyboard,
                        status=16, names=["teclado"], fault=("se ha acabado", "entrada"),
                        check=whole_lines("genea.res")))
    out.append(Case("apareamientos", "menu reply too large", dict(pedigree), keyboard=b"99999999999\n",
                    status=16, names=["teclado"], fault=("demasiado grande",)))
    out.append(Case("apareamientos", "1 MB reply at the menu", dict(pedigree), keyboard=b"7" * (1 << 20) + b"x\n",
                    status=16, names=["teclado"], fault=("no es un n\u00famero",), check=short_message()))
    return out


def certificados_cases():
    """certificados' other inputs: geneaord.txt, which must match genea.dat line for line, and
    certificados.txt, the tattoos to certify."""
    genea = lines(sample("certificados"))
    # The sample's animals as geneaord.txt gives them: 1 M and 2 F founders, 3 to 6 their offspring.
    sorted_list = lines([pedigree_line(f"ES{n:09d}", sire="0" if n <= 2 else "ES000000001",
                                       dam="0" if n <= 2 else "ES000000002", year=2000 if n <= 2 else 2001,
                                       sex="MFFMFM"[n - 1]) for n in range(1, 7)])
    mismatch = ("no corresponde", "lectura", "campo", "no válido", "columnas fijas")
    nul_tattoo = bytearray(sample("certificados")[-1])
    nul_tattoo[33] = 0
    out = [Case("certificados", "matching geneaord.txt and certificados.txt",
                {"genea.dat": genea, "geneaord.txt": sorted_list, "certificados.txt": lines([b"ES000000003"] * 3)},
                status=0, check=output_contains("certificados.csv", b"ES000000003;\"\t000003\";Hembra;01/01/2001")),
           # CR alone at the end of every line, and a first line of headings: read as every list.
           Case("certificados", "certificados.txt with headings and CR-only line endings",
                {"genea.dat": genea, "geneaord.txt": sorted_list,
                 "certificados.txt": lines([b"Tatuaje", b"ES000000003", b"ES000000004"], b"\r")},
                status=0, check=output_contains("certificados.csv", b"ES000000004;")),
           Case("certificados", "NUL byte in a tattoo", {"genea.dat": lines(sample("certificados")[:-1] + [bytes(nul_tattoo)])},
                status=0, check=output_contains("certificados.csv", bytes(nul_tattoo[30:41]))),
           Case("certificados", "6000-line geneaord.txt and certificados.txt",
                {"genea.dat": lines(many("certificados", 6000)),
                 "geneaord.txt": lines([pedigree_line(f"ES{n:09d}") for n in range(1, 6001)]),
                 "certificados.txt": lines([f"ES{n:09d}".encode() for n in range(1, 6001)])},
                status=0, notice=("5000", "certificados.txt")),
           Case("certificados", "geneaord.txt is a folder", {"genea.dat": genea, "geneaord.txt": DIRECTORY},
                status=16, names=["geneaord.txt"], fault=("carpeta",)),
           Case("certificados", "geneaord.txt in UTF-16", {"genea.dat": genea,
                                                           "geneaord.txt": "\ufeffES000000001".encode("utf-16-le")},
                status=16, names=["geneaord.txt"])]
    for seed in (4, 5):
        out.append(Case("certificados", f"geneaord.txt of binary garbage {seed}",
                        {"genea.dat": genea, "geneaord.txt": garbage(seed, 3000)}, status=16,
                        names=["geneaord.txt"], fault=mismatch))
        out.append(Case("certificados", f"certificados.txt of binary garbage {seed}",
                        {"genea.dat": genea, "certificados.txt": garbage(seed, 3000)}, names=["certificados.txt"],
                        fault=ANY_FAULT + ("que certificar",)))
    return out


def parents_after_offspring(program, name):
    """A hand-edited pedigree whose parents stand on later rows than their offspring: the run
    goes on, and one notice says so (the relationship matrix takes them as unknown)."""
    later = [coded_line(1, 3, 4, 2019, sex="F"), coded_line(2, 3, 4, 2019, sex="M"), coded_line(3, 0, 0, 2015),
             coded_line(4, 0, 0, 2015, sex="F")]
    return Case(program, "parents after their offspring", {name: lines(later)}, status=0,
                notice=("4 padres o madres", "después de su descendiente"))


def cubriciones_cases():
    """cubriciones.txt, the plan's second input, as hostile as the first: whatever it holds, the
    plan is made, and every line that cannot be used is named with its line number."""
    pedigree = {"genea.dat": lines(sample("cubriciones"))}
    sows, boars = (b"ES000000003", b"ES000000005"), (b"ES000000004", b"ES000000006")
    listing = [t + b"    1" for t in sows + boars]

    def plan_with(files, name, **more):
        return Case("cubriciones", name, {**pedigree, **files}, status=0, names=["cubriciones.txt"], **more)

    out = [plan_with({"cubriciones.txt": garbage(seed, 3000)}, f"cubriciones.txt of binary garbage {seed}")
           for seed in (1, 2, 3)]
    nul = bytearray(listing[0])
    nul[13] = 0
    out += [
        # CR alone at the end of every line: still one line each.
        plan_with({"cubriciones.txt": lines(listing, b"\r")}, "cubriciones.txt with CR-only line endings",
                  check=output_contains("cubriciones.res", b"Verracos disponibles".ljust(45) + b"%12d\r\n" % 2)),
        plan_with({"cubriciones.txt": lines([bytes(nul)] + listing[1:])}, "NUL byte in cubriciones.txt",
                  check=output_contains("cubriciones.res", "línea     1".encode("cp1252"))),
        plan_with({"cubriciones.txt": lines(listing[:-1] + [listing[-1] + b" " * (1 << 20) + b"9"])},
                  "1 MB line in cubriciones.txt", check=short_message(200000)),
        plan_with({"cubriciones.txt": lines([t + b" 99999999999" for t in sows + boars])},
                  "numbers too large in cubriciones.txt", check=output_contains("cubriciones.res", b"demasiado grande")),
        # Numbers beyond any use are capped before the search: every pair, at once.
        plan_with({"cubriciones.txt": lines([t + b" 2147483647" for t in sows + boars])},
                  "largest numbers in cubriciones.txt", check=output_contains("cubriciones.res", b"ES000000006  000006")),
        plan_with({"cubriciones.txt": lines([b"ES000000003"] + [b"\t"] + [b";;;"])}, "cubriciones.txt without numbers",
                  check=output_contains("cubriciones.res", "sin número".encode("cp1252"))),
        parents_after_offspring("cubriciones", "genea.dat"),
    ]
    return out


def contribuciones_cases():
    """contribuciones.txt, the optional list, as hostile as the first input; the two questions.
    (An earlier cubriciones.txt, which the run replaces, is an end-to-end case.)"""
    pedigree = {"genea.dat": lines(sample("contribuciones"))}
    listed = [b"ES000000001  1  2,5", b"ES000000003  1", b"ES000000006  3  -1.25"]
    huge_merit = [b"ES000000001  1  " + b"9" * 15 + b".5", b"ES000000004  999999999  1e5"]
    out = [Case("contribuciones", "contribuciones.txt of binary garbage",
                dict(pedigree, **{"contribuciones.txt": garbage(4, 3000)}), status=0),
           Case("contribuciones", "contribuciones.txt with a 1 MB line",
                dict(pedigree, **{"contribuciones.txt": lines(listed + [b"ES000000002  1" + b" " * (1 << 20) + b"x"])}),
                keyboard=b"\n\n\n", status=0),
           # CR alone at the end of every line, and a first line of headings: read as every list.
           Case("contribuciones", "contribuciones.txt with headings and CR-only line endings",
                dict(pedigree, **{"contribuciones.txt": lines(["Tatuaje;Camadas;Mérito".encode("cp1252")] + listed, b"\r")}),
                keyboard=b"\n\n\n", status=0,
                check=output_contains("contribuciones.res", "línea     1  línea de títulos".encode("cp1252"))),
           Case("contribuciones", "6000-line contribuciones.txt",
                dict(pedigree, **{"contribuciones.txt": lines([b"ES000000001  1"] * 6000)}), status=0,
                notice=("5000", "contribuciones.txt")),
           Case("contribuciones", "numbers at the edge of contribuciones.txt",
                dict(pedigree, **{"contribuciones.txt": lines(huge_merit)}), keyboard=b"\n\n\n", status=0),
           Case("contribuciones", "keyboard ends at the rate",
                dict(pedigree, **{"contribuciones.txt": lines(listed)}), keyboard=b"\n", status=16,
                names=["teclado"], fault=("se ha acabado",)),
           # A reply that does not read is asked again: here until the keyboard ends.
           Case("contribuciones", "litters reply too long", dict(pedigree), keyboard=b"7" * (1 << 20) + b"\n",
                status=16, names=["teclado"], fault=("se ha acabado",),
                check=all_of(screen_holds(b"demasiado larga"), short_message())),
           # The rate as staff type it: a percent sign, blanks, a decimal comma.
           Case("contribuciones", "rate typed with a percent sign",
                dict(pedigree, **{"contribuciones.txt": lines(listed)}), keyboard=b"\n 1,5 % \n\n", status=0,
                check=output_contains("contribuciones.res", b" 1,50 %")),
           # Merits as wide as the list takes: never a column of asterisks.
           Case("contribuciones", "merits as wide as the list takes",
                dict(pedigree, **{"contribuciones.txt": lines([b"ES000000004  2  -" + b"9" * 15,
                                                               b"ES000000006  2  " + b"9" * 14 + b",5"])}),
                keyboard=b"\n\n\n", status=0, check=no_asterisks("contribuciones.res", "contribuciones.csv")),
           # No sow, no plan: the earlier cubriciones.txt stays as it was.
           Case("contribuciones", "no plan leaves the earlier cubriciones.txt",
                {"genea.dat": lines([coded_line(1), coded_line(2)])}, status=0,
                check=all_of(output_is("cubriciones.txt", EARLIER), screen_holds(b"cubriciones.txt se queda")))]
    return out



# The keys that leave libro's menu: SALIR, the number after the last choice, then Enter.
LIBRO_LEAVE = PROGRAMS["libro"].quit_keys


def libro_cases():
    """libro's menu reads a line at a time: a reply longer than any answer is refused like any
    wrong one, and a keyboard that sends no line end (libro < /dev/zero) ends it, in bounded
    memory."""
    return [Case("libro", "100 KB reply at the menu", {}, keyboard=b"1" * 100000 + b"\n" + LIBRO_LEAVE, status=0,
                 check=screen_holds("Opción no válida".encode("cp1252"))),
            Case("libro", "keyboard of NUL bytes without a line end", {}, keyboard=bytes(2 << 20), status=16,
                 names=["teclado"], fault=("sin fin de línea",), check=short_message()),
            # The copy into historico/ refused half-way (a full disk alike): the reason is said, the
            # mating step is not run and no dated folder is left.
            Case("libro", "file-size limit on the copy into historico", {"genea.res": b"x" * 5000 + b"\r\n"},
                 keyboard=b"2\n" + LIBRO_LEAVE, status=0, condition=FileSizeLimit(size=1000),
                 check=all_of(screen_holds("supera el tamaño máximo".encode("cp1252")),
                              nothing_in_historico))]


def nothing_in_historico(folder, stdout, stderr):
    kept = os.path.join(folder, "historico")
    if os.path.isdir(kept) and os.listdir(kept):
        return f"historico/ holds {os.listdir(kept)} after a failed copy"
    return None


def all_of(*checks):
    def check(folder, stdout, stderr):
        for one in checks:
            problem = one(folder, stdout, stderr)
            if problem:
                return problem
        return None
    return check



def recodifica_cases():
    # Blank sire and dam fields on 20,000 lines: 400 million pairs of a tattoo used as both, of
    # which the report writes 100 and counts the rest.
    blank_parents = [b"ES%09d                                   1/ 1/2010  1          F" % n for n in range(20000)]
    return [widest_dates("recodifica"),
            Case("recodifica", "blank sire and dam fields on 20,000 lines", {"geneaord.txt": lines(blank_parents)},
                 status=0, check=output_contains("infogen.res", b" 399999900 parejas mas como las de arriba"))]


EXTRA_CASES = {"libro": libro_cases, "ordena": ordena_cases, "recodifica": recodifica_cases,
               "apareamientos": lambda: apareamientos_cases() + [parents_after_offspring("apareamientos", "GENEA.DAT")],
               "prolificidad": prolificidad_cases, "contribuciones": contribuciones_cases,
               "cubriciones": cubriciones_cases, "certificados": certificados_cases}


# ---- hostile conditions: the system around the run -------------------------------------------

class Condition:
    """The system around a run, plain by default. A condition may change the child before the
    program starts, drive the run itself and look at the folder afterwards."""
    screen = True          # the whole screen is read, so it ends with the end prompt
    errors = True          # the error stream is read
    signal = None          # the signal that is to end the run
    needs_reference = False  # verify() compares with the outputs of a run under no condition
    under_runner = False   # the same risk exists on Windows: run it under --runner too

    def prepare(self):
        """In the child, before the program starts."""

    def run(self, argv, folder, keyboard, in_child, reference):
        self.reference = reference
        done = subprocess.run(argv, cwd=folder, input=keyboard, capture_output=True, timeout=TIME_LIMIT,
                              preexec_fn=in_child)
        return done.returncode, done.stdout, done.stderr

    def verify(self, folder, stdout, stderr):
        return None

    def same_outputs_as_a_normal_run(self, folder):
        for name, data in self.reference.items():
            if read_file(folder, name) != data:
                return f"{name} differs from the one a normal run writes"
        return None


SCREEN_TEXT = (b"CONTROL GENEALOGICO", b"Press Enter", b"Program Completed", b"Aviso", b"Error")


class ClosedStreams(Condition):
    """Standard streams closed when the program starts (<&-, >&-, 2>&-). Not under Wine, whose
    own files take the closed numbers before the program starts."""

    def __init__(self, *descriptors):
        self.descriptors = descriptors
        self.screen, self.errors = 1 not in descriptors, 2 not in descriptors

    def prepare(self):
        for descriptor in self.descriptors:
            os.close(descriptor)

    def verify(self, folder, stdout, stderr):
        for name in os.listdir(folder):
            data = read_file(folder, name) or b""
            for text in SCREEN_TEXT:
                if text in data:
                    return f"screen text {text!r} landed in {name}"
        return None


class FileSizeLimit(Condition):
    """ulimit -f: no file may grow beyond a size. `between` names two outputs: the limit is
    put between their normal sizes, so that the first fits and the second does not."""

    def __init__(self, size=1000, between=None):
        self.size, self.between = size, between
        self.needs_reference = between is not None

    def run(self, argv, folder, keyboard, in_child, reference):
        if self.between:
            small, large = (len(reference[name]) for name in self.between)
            assert small < large, f"{self.between[0]} must be smaller than {self.between[1]} here"
            self.size = (small + large) // 2
        return super().run(argv, folder, keyboard, in_child, reference)

    def prepare(self):
        resource.setrlimit(resource.RLIMIT_FSIZE, (self.size, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


class ScreenClosedByItsReader(Condition):
    """The screen piped to a pager that quits after the first bytes (| head -c 100)."""
    screen = False
    needs_reference = True

    def run(self, argv, folder, keyboard, in_child, reference):
        self.reference = reference
        with subprocess.Popen(argv, cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, preexec_fn=in_child) as process:
            process.stdin.write(keyboard)
            process.stdin.close()
            first = process.stdout.read(100)
            process.stdout.close()
            errors = process.stderr.read()
            return process.wait(timeout=TIME_LIMIT), first, errors

    def verify(self, folder, stdout, stderr):
        return self.same_outputs_as_a_normal_run(folder)


def wait_for(test, what, seconds=60):
    deadline = time.monotonic() + seconds
    while not test():
        if time.monotonic() > deadline:
            raise subprocess.TimeoutExpired(what, seconds)
        time.sleep(0.02)


class ScreenFile:
    """A program's screen kept in a file outside the folder, read while it runs."""

    def __init__(self):
        self.file = tempfile.TemporaryFile()

    def holds(self, text):
        self.file.seek(0)
        return text in self.file.read()

    def read(self):
        self.file.seek(0)
        return self.file.read()


# A Windows program ended by Ctrl-C ends with STATUS_CONTROL_C_EXIT, of which Wine passes on the
# low byte.
WINDOWS_INTERRUPTED = 0xC000013A & 0xFF


class Interrupt(Condition):
    """A signal while the program waits at a pause (Ctrl-C, kill, the terminal closed). Wine
    turns SIGINT into the console's Ctrl-C event of a Windows program."""
    screen = False

    def __init__(self, signal_number, at=b"Press Enter to Continue.", under_runner=True):
        self.signal, self.at = signal_number, at
        self.under_runner = under_runner and signal_number == signal.SIGINT

    def run(self, argv, folder, keyboard, in_child, reference):
        screen = ScreenFile()
        with subprocess.Popen(argv, cwd=folder, stdin=subprocess.PIPE, stdout=screen.file,
                              stderr=subprocess.PIPE, preexec_fn=in_child) as process:
            wait_for(lambda: screen.holds(self.at), "the pause")
            process.send_signal(self.signal)
            return process.wait(timeout=TIME_LIMIT), screen.read(), process.stderr.read()


class SecondSession(Condition):
    """The run is a second session started in the folder of a first one that waits at its
    menu. The first one, given `first_keyboard` afterwards, must write what a lone session
    writes."""
    needs_reference = True
    under_runner = True

    def __init__(self, first_keyboard, menu=b"9 - SALIR"):
        self.first_keyboard, self.menu = first_keyboard, menu

    def run(self, argv, folder, keyboard, in_child, reference):
        self.reference = reference
        screen = ScreenFile()
        with subprocess.Popen(argv, cwd=folder, stdin=subprocess.PIPE, stdout=screen.file,
                              stderr=subprocess.DEVNULL) as first:
            try:
                wait_for(lambda: screen.holds(self.menu), "the first session's menu")
                second = subprocess.run(argv, cwd=folder, input=keyboard, capture_output=True,
                                        timeout=TIME_LIMIT, preexec_fn=in_child)
            finally:
                first.stdin.write(self.first_keyboard)
                first.stdin.close()
                self.first_status = first.wait(timeout=TIME_LIMIT)
        return second.returncode, second.stdout, second.stderr

    def verify(self, folder, stdout, stderr):
        if self.first_status != 0:
            return f"the first session ended with {self.first_status}"
        return self.same_outputs_as_a_normal_run(folder)


class StaleTemporaries(Condition):
    """The temporary files a killed run left beside each output (.NAME.PID.N.tmp, of a process
    that no longer runs): the next run removes them, so that none is left after it."""

    def __init__(self, outputs):
        self.outputs = outputs

    def run(self, argv, folder, keyboard, in_child, reference):
        dead = subprocess.Popen(["true"])  # a process number that no process holds now
        dead.wait()
        for output in self.outputs:
            for n in (0, 1):
                with open(os.path.join(folder, f".{output}.{dead.pid}.{n}.tmp"), "wb") as f:
                    f.write(b"half a report")
        return super().run(argv, folder, keyboard, in_child, reference)


def untraced_leaks():
    """The environment for a program run under strace: a sanitizer build's leak check cannot run
    under ptrace (the other cases run it on the same programs)."""
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    return env


class KilledWhileReplacing(Condition):
    """A run killed (SIGKILL: nothing the program can hold back, like the Task Manager or a power
    cut) at each point of the replacement of its several outputs: before each rename and before
    the journal of the set is removed. strace stops the program there. After each kill the
    outputs are each the earlier file or the new one; a mixed set is always left with its
    journal; and the next run of the program, here one that then stops at once for want of its
    first input, completes the set and says so, leaving the new set whole. Linux only (strace).
    The outcome the usual checks see is a normal run in the case's folder."""
    screen = False
    needs_reference = True

    def __init__(self, outputs, first_input):
        self.outputs, self.first_input = outputs, first_input

    @staticmethod
    def points(argv, folder, keyboard):
        """(syscall, n): the renames of a normal run and the removal of the journal."""
        log = os.path.join(folder, "..", os.path.basename(folder) + ".strace")
        subprocess.run(["strace", "-f", "-qq", "-e", "trace=rename,renameat,renameat2,unlink,unlinkat", "-o", log]
                       + argv, cwd=folder, input=keyboard, capture_output=True, timeout=TIME_LIMIT, env=untraced_leaks())
        counts, found = {}, []
        with open(log) as f:
            for line in f:
                call = line.split()[1].split("(")[0] if len(line.split()) > 1 else ""
                if not call.startswith(("rename", "unlink")):
                    continue
                counts[call] = counts.get(call, 0) + 1
                if call.startswith("rename") or ".salidas." in line:
                    found.append((call, counts[call]))
        os.remove(log)
        return found

    def run(self, argv, folder, keyboard, in_child, reference):
        self.reference, self.problems = reference, []
        before = {name: read_file(folder, name) for name in os.listdir(folder)}
        earlier = {name: before.get(name) for name in self.outputs}
        scratch = tempfile.mkdtemp(prefix="herd-hostile-kill-")
        try:
            points = self.points(argv, self.copy(before, os.path.join(scratch, "plain")), keyboard)
            if len([p for p in points if p[0].startswith("rename")]) < len(self.outputs):
                self.problems.append(f"a normal run makes {points}, fewer renames than outputs")
            for call, n in points:
                where = self.copy(before, os.path.join(scratch, f"{call}-{n}"))
                subprocess.run(["strace", "-f", "-qq", "-o", "/dev/null", "-e", f"inject={call}:signal=KILL:when={n}"]
                               + argv, cwd=where, input=keyboard, capture_output=True, timeout=TIME_LIMIT,
                               env=untraced_leaks())
                self.look_at(f"killed before {call} {n}", where, argv, earlier)
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
        done = subprocess.run(argv, cwd=folder, input=keyboard, capture_output=True, timeout=TIME_LIMIT,
                              preexec_fn=in_child)
        return done.returncode, done.stdout, done.stderr

    @staticmethod
    def copy(files, where):
        os.makedirs(where)
        for name, data in files.items():
            with open(os.path.join(where, name), "wb") as f:
                f.write(data)
        return where

    def look_at(self, when, where, argv, earlier):
        now = {name: read_file(where, name) for name in self.outputs}
        new = [name for name in self.outputs if now[name] == self.reference[name] != earlier[name]]
        old = [name for name in self.outputs if now[name] == earlier[name] != self.reference[name]]
        odd = [name for name in self.outputs if name not in new and name not in old and now[name] != earlier[name]]
        journal = [name for name in os.listdir(where) if name.startswith(".salidas.")]
        if odd:
            self.problems.append(f"{when}: {odd} neither the earlier file nor the new one")
        mixed = bool(new) and bool(old)
        if mixed and not journal:
            self.problems.append(f"{when}: a mixed set without its journal (new {new}, earlier {old})")
        os.remove(os.path.join(where, self.first_input))
        after = subprocess.run(argv, cwd=where, input=b"\n" * 8, capture_output=True, timeout=TIME_LIMIT)
        said = after.stderr.decode("cp1252", "replace")
        if mixed and "se ha completado la sustitución" not in said:
            self.problems.append(f"{when}: the next run does not say it completed the set: {said[:200]!r}")
        if journal and any(read_file(where, name) != self.reference[name] for name in self.outputs):
            self.problems.append(f"{when}: the next run leaves {[n for n in self.outputs if read_file(where, n) != self.reference[n]]} not the new files")
        if any(name.startswith(".salidas.") for name in os.listdir(where)):
            self.problems.append(f"{when}: the journal is left after the next run")

    def verify(self, folder, stdout, stderr):
        return "; ".join(self.problems[:3]) or self.same_outputs_as_a_normal_run(folder)


def builds_with_sanitizer(binary):
    """An AddressSanitizer build reserves terabytes of address space at start: no cap applies."""
    with open(binary, "rb") as f:
        return b"__asan_init" in f.read()


class AddressSpaceLimit(Condition):
    """ulimit -v at every limit from the least at which the program starts at all (its libraries
    loaded) up to what a normal run needs. At each one the run ends normally, or with 16 and
    "no hay memoria suficiente" on the error stream, every earlier output as it was and no
    temporary file; never in the C++ library's "terminate called ...". The run whose outcome
    the usual checks see is the one at the tightest limit that ends with 16."""
    screen = False
    errors = True
    POINTS = 60  # limits tried between the least that starts and the least that ends normally

    def run(self, argv, folder, keyboard, in_child, reference):
        self.problems = []
        before = {name: read_file(folder, name) for name in os.listdir(folder)}

        def attempt(kilobytes, where=None):
            scratch = where or tempfile.mkdtemp(prefix="herd-hostile-memory-")
            try:
                if where is None:
                    for name, data in before.items():
                        if data is None:
                            os.mkdir(os.path.join(scratch, name))
                        else:
                            with open(os.path.join(scratch, name), "wb") as f:
                                f.write(data)

                def capped():
                    in_child()
                    resource.setrlimit(resource.RLIMIT_AS, (kilobytes * 1024, resource.RLIM_INFINITY))
                done = subprocess.run(argv, cwd=scratch, input=keyboard, capture_output=True,
                                      timeout=TIME_LIMIT, preexec_fn=capped)
                started = not (done.returncode == 127 or b"error while loading shared libraries" in done.stderr
                               or b"cannot allocate" in done.stderr and b"initial thread" in done.stderr)
                if started and where is None:
                    self.look_at(kilobytes, scratch, before, done)
                return started, done
            finally:
                if where is None:
                    shutil.rmtree(scratch, ignore_errors=True)

        def least(test, low, high):
            while high - low > 16:
                middle = (low + high) // 2
                low, high = (low, middle) if test(middle) else (middle, high)
            return high

        starts = least(lambda kb: attempt(kb)[0], 1024, 1 << 20)
        normal = least(lambda kb: attempt(kb)[1].returncode == 0, starts, 1 << 21)
        step = max(4, (normal - starts) // self.POINTS)
        tightest = None
        for kilobytes in range(starts, normal + step, step):
            started, done = attempt(kilobytes)
            if started and done.returncode == 16 and tightest is None:
                tightest = kilobytes
        if tightest is None:
            self.problems.append(f"no limit between {starts} and {normal} KB ends for want of memory")
            tightest = starts
        _, done = attempt(tightest, where=folder)
        return done.returncode, done.stdout, done.stderr

    def look_at(self, kilobytes, folder, before, done):
        message = done.stderr.decode("latin-1")
        fault = None
        if done.returncode not in (0, 16):
            fault = f"exit status {done.returncode}"
        elif b"terminate called" in done.stderr:
            fault = "the C++ library's terminate message"
        elif done.returncode == 16 and "no hay memoria suficiente" not in message:
            fault = "a fatal error that is not the lack of memory"
        elif any(name.endswith(".tmp") for name in os.listdir(folder)):
            fault = "a temporary file left behind"
        elif done.returncode == 16:
            for name, data in before.items():
                if data is not None and read_file(folder, name) != data:
                    fault = f"{name} changed"
        if fault and len(self.problems) < 3:
            self.problems.append(f"at {kilobytes} KB: {fault}; stderr: {message.strip()[-200:]!r}")

    def verify(self, folder, stdout, stderr):
        return "; ".join(self.problems) or None


# Keys that make a sizeable screen, where the keys that quit make almost none.
SCREEN_KEYBOARD = {"apareamientos": b"1\n2\n3\n9\n\n"}


def condition_cases():
    out = []
    for program, facts in PROGRAMS.items():
        source = facts.first_input
        # Sizeable outputs and a notice on the error stream; a small input.
        big = {source: lines(many(program, 6000))} if source else {}
        small = {source: lines(sample(program))} if source else {}
        keyboard = SCREEN_KEYBOARD.get(program, quit_keys(program))
        # The next file opened takes a closed stream's number. A small input is read and closed
        # before the output is opened; the large one stays open, so that the output takes the
        # error stream's number, where the notice of the ignored records goes.
        for closed, files in (((0,), small), ((1,), small), ((2,), big), ((1, 2), big)):
            names = " and ".join(("standard input", "standard output", "standard error")[d] for d in closed)
            status = keyboard_end_status(program) if closed == (0,) else 0
            out.append(Case(program, f"{names} closed", dict(files), keyboard=keyboard,
                            status=status, names=["teclado"], fault=("se ha acabado",),
                            condition=ClosedStreams(*closed)))
        outputs = facts.need("outputs")
        if outputs:
            in_place = not facts.need("outputs_replaced_at_end")
            # A numbered page (certificados_parte_1.html) is named by what comes before its number.
            parts = facts.get("output_parts")
            out.append(Case(program, "file-size limit", dict(big), keyboard=keyboard, status=16,
                            names=outputs + ([parts.split("{n}")[0]] if parts else []), fault=("tamaño máximo",), earlier=not in_place,
                            check=whole_lines(outputs[0]) if in_place else None, condition=FileSizeLimit()))
        out.append(Case(program, "screen closed by its reader", dict(big), keyboard=keyboard, status=0,
                        condition=ScreenClosedByItsReader()))
        if outputs and facts.need("outputs_replaced_at_end"):
            out.append(Case(program, "temporaries left by a killed run", dict(small), keyboard=keyboard,
                            status=0, condition=StaleTemporaries(outputs)))
        if len(outputs) > 1 and facts.need("outputs_replaced_at_end") and shutil.which("strace"):
            out.append(Case(program, "killed at each point of the replacement of its outputs", dict(small),
                            keyboard=facts.writing_keys, status=0, condition=KilledWhileReplacing(outputs, source)))
        out.append(Case(program, "address-space limit", dict(big), keyboard=keyboard, status=16,
                        names=["memoria"], fault=("no hay memoria suficiente",), condition=AddressSpaceLimit()))

    # Repeated tattoos: a report far larger than the coded pedigree, and a screen of warnings.
    repeated = {"geneaord.txt": lines([pedigree_line(f"ES{i // 2:09d}", day=i % 28 + 1) for i in range(5000)])}
    out.append(Case("recodifica", "room for genea.dat but not for infogen.res", dict(repeated), status=16,
                    names=["infogen.res"], fault=("tamaño máximo",),
                    condition=FileSizeLimit(between=("genea.dat", "infogen.res"))))
    out.append(Case("recodifica", "screen closed by its reader after 64 KB of warnings", dict(repeated), status=0,
                    check=screen_holds(b""), condition=ScreenClosedByItsReader()))

    # An interrupt while each program waits for its first key (its end prompt, or its menu).
    first_wait = {"apareamientos": b"OPCION ??", "libro": "OPCIÓN ??".encode("cp1252"), "contribuciones": b"Camadas de la temporada",
                  "evaluacion": b"Heredabilidad"}
    for program, facts in PROGRAMS.items():
        source = facts.first_input
        small = {source: lines(sample(program))} if source else {}
        for signal_number in (signal.SIGINT, signal.SIGTERM):
            at = first_wait.get(program, b"Press Enter to Continue.")
            out.append(Case(program, f"{signal.Signals(signal_number).name} at its first wait", dict(small),
                            condition=Interrupt(signal_number, at=at, under_runner=False)))
    for program in ("cubriciones", "demografia"):
        out.append(Case(program, "second session in the same folder", {"genea.dat": lines(sample(program))},
                        keyboard=b"\n", status=0,
                        condition=SecondSession(first_keyboard=b"\n", menu=b"Press Enter to Continue.")))

    year_zero = {"genea.txt": lines([b""] + sample("ordena"))}
    for signal_number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        out.append(Case("ordena", f"{signal.Signals(signal_number).name} at the year-zero pause", dict(year_zero),
                        condition=Interrupt(signal_number)))

    out.append(Case("apareamientos", "second session in the same folder", {"GENEA.DAT": lines(sample("apareamientos"))},
                    keyboard=b"1\n9\n\n", status=16, names=["genea.res"], fault=("en uso por otra sesi\xf3n",),
                    earlier=False, condition=SecondSession(first_keyboard=b"1\n9\n\n")))
    return out


# ---- checks of the folder after a run ------------------------------------------------------

def line_count(name, count):
    def check(folder, stdout, stderr):
        found = (read_file(folder, name) or b"").count(b"\r\n")
        if found != count:
            return f"{name} holds {found} lines, expected {count}"
        return None
    return check


def reads_whole(at_limit):
    """The fact says that all 6000 records of the input were read."""
    return at_limit.get("lines") == 6000 or "6000" in at_limit.get("screen", "") + at_limit.get("holds", "")


def read_to_the_limit(at_limit):
    if "screen" in at_limit:
        return screen_holds(at_limit["screen"].encode("latin-1"))
    if "lines" in at_limit:
        return line_count(at_limit["file"], at_limit["lines"])
    return output_contains(at_limit["file"], at_limit["holds"].encode("latin-1"))


def screen_holds(expected):
    def check(folder, stdout, stderr):
        return None if expected in stdout else f"the screen does not show {expected!r}"
    return check


def short_message(limit=2000):
    """The message stays readable: it does not echo a huge reply whole."""
    def check(folder, stdout, stderr):
        return None if len(stderr) <= limit else f"a message of {len(stderr)} bytes"
    return check


def output_contains(name, expected):
    def check(folder, stdout, stderr):
        data = read_file(folder, name)
        if data is None or expected not in data:
            return f"{name} does not hold {expected!r}"
        return None
    return check


def output_is(name, expected):
    def check(folder, stdout, stderr):
        data = read_file(folder, name)
        return None if data == expected else f"{name} holds {data[:80]!r}, expected {expected[:80]!r}"
    return check


def no_asterisks(*names):
    def check(folder, stdout, stderr):
        for name in names:
            if b"**" in (read_file(folder, name) or b""):
                return f"{name} holds a field of asterisks"
        return None
    return check


def whole_lines(name):
    def check(folder, stdout, stderr):
        data = read_file(folder, name)
        if data and not data.endswith(b"\r\n"):
            return f"{name} ends in the middle of a line"
        return None
    return check


def read_file(folder, name):
    path = os.path.join(folder, name)
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as f:
        return f.read()


# ---- running ------------------------------------------------------------------------------

NOBODY = 65534


def is_root():
    return hasattr(os, "geteuid") and os.geteuid() == 0


def become(user):
    os.setgid(user)
    os.setuid(user)


def can_drop_root(binaries):
    """True when a child can run as nobody and still reach the programs."""
    try:
        return all(subprocess.run(["/bin/sh", "-c", 'test -x "$0"', binary], preexec_fn=lambda: become(NOBODY),
                                  capture_output=True, timeout=30).returncode == 0 for binary in binaries)
    except (OSError, subprocess.SubprocessError):
        return False


def run_case(case, binary, runner=()):
    folder = tempfile.mkdtemp(prefix="herd-hostile-")
    try:
        return run_in(case, binary, folder, runner)
    finally:
        os.chmod(folder, 0o755)
        shutil.rmtree(folder, ignore_errors=True)


def set_up(case, folder):
    """Puts the case's files and the earlier outputs in the folder; gives both."""
    inputs = {}
    for name, data in case.files.items():
        path = os.path.join(folder, name)
        if data is DIRECTORY:
            os.mkdir(path)
        elif data is FIFO:
            os.mkfifo(path)
        elif data is DANGLING:
            os.symlink("no-existe.txt", path)
        elif data is DEVICE:
            os.symlink("/dev/zero", path)
        else:
            with open(path, "wb") as f:
                f.write(data)
            inputs[name] = data
    earlier = {}
    if case.earlier:
        for name in case.outputs:
            if name not in case.files:
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(EARLIER)
                earlier[name] = EARLIER
    return inputs, earlier


def normal_outputs(case, argv):
    """The outputs the case's program leaves after the same run under no hostile condition."""
    folder = tempfile.mkdtemp(prefix="herd-hostile-reference-")
    try:
        set_up(case, folder)
        subprocess.run(argv, cwd=folder, input=case.keyboard, capture_output=True, timeout=TIME_LIMIT)
        return {name: read_file(folder, name) for name in case.outputs}
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def run_in(case, binary, folder, runner=()):
    argv = list(runner) + [binary]
    condition = case.condition
    reference = normal_outputs(case, argv) if condition.needs_reference else None
    inputs, earlier = set_up(case, folder)
    drop_to = None
    if case.read_only_folder:
        os.chmod(folder, 0o555)
        if is_root():
            drop_to = NOBODY  # permissions do not bind root: run this one as nobody

    def in_child():
        if drop_to:
            become(drop_to)
        condition.prepare()

    try:
        status, stdout, stderr = condition.run(argv, folder, case.keyboard, in_child, reference)
    except subprocess.TimeoutExpired:
        return [f"no end after {TIME_LIMIT} s (hang)"]
    faults = []
    message = stderr.decode("latin-1")
    lowered = message.lower()
    if condition.signal is not None:
        expected = WINDOWS_INTERRUPTED if runner else -condition.signal
        if status != expected:
            faults.append(f"exit status {status}, expected {expected} (the end by signal {condition.signal})")
    elif status < 0:
        faults.append(f"killed by signal {-status}")
    elif status not in (0, 16):
        faults.append(f"exit status {status}")
    elif case.status is not None and status != case.status:
        faults.append(f"exit status {status}, expected {case.status}")
    if "Sanitizer" in message or "runtime error" in message:
        faults.append("sanitizer report")
    if condition.screen and not stdout.endswith(END_PROMPT):
        faults.append("no end prompt")
    if status == 16 and condition.errors:
        if not any(name.lower() in lowered for name in case.names):
            faults.append(f"message does not name {' or '.join(case.names)}")
        if case.fault and not any(word in lowered for word in case.fault):
            faults.append(f"message does not say the fault ({' / '.join(case.fault)})")
        for name, data in earlier.items():
            now = read_file(folder, name)
            if name in case.written_when_refused:
                continue
            if not case.replaced_at_end:
                if now is not None and now and not now.endswith(b"\r\n"):
                    faults.append(f"{name} ends in the middle of a line")
                if "teclado" not in case.names and now != data:
                    faults.append(f"earlier {name} changed by a run that stopped before writing it")
            elif now != data:
                faults.append(f"earlier {name} lost")
    if status == 16 and not condition.errors:
        for name, data in earlier.items():
            if read_file(folder, name) != data:
                faults.append(f"earlier {name} lost")
    if case.notice and condition.errors:
        if not all(word in lowered for word in case.notice):
            faults.append(f"no notice naming {' and '.join(case.notice)}")
    for name, data in inputs.items():
        if read_file(folder, name) != data:
            faults.append(f"input {name} changed")
    for name in os.listdir(folder):
        if name.endswith(".tmp"):
            faults.append(f"temporary file {name} left behind")
    for check in ([case.check] if case.check else []) + [condition.verify]:
        problem = None if faults else check(folder, stdout, stderr)
        if problem:
            faults.append(problem)
    if faults:
        faults.append(f"status {status}; stderr: {message.strip()[:300]!r}")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", default=[], metavar="NAME=PATH",
                        help="a program to test and its executable")
    parser.add_argument("-k", default="", help="only the cases whose name holds this text")
    parser.add_argument("--known-fault", action="append", default=[], metavar="'PROGRAM: CASE'",
                        help="a case whose fault is known and reported: it may fail (then counted apart) and "
                             "must be dropped from the list once it passes")
    parser.add_argument("--runner", default="", help="a command put before each program (e.g. wine); then only "
                             "the hostile conditions that Windows shares are run (a second session, Ctrl-C)")
    args = parser.parse_args()
    runner = args.runner.split()
    binaries = {name: os.path.abspath(path) for name, path in (item.split("=", 1) for item in args.program)}
    unknown = sorted(set(binaries) - set(PROGRAMS))
    missing = [name for name in PROGRAMS if name not in binaries]
    if unknown or missing:
        sys.exit(f"hostile_inputs: --program for every program of programs.txt and no other; "
                 f"missing: {', '.join(missing) or 'none'}; not listed: {', '.join(unknown) or 'none'}")
    skip_read_only = is_root() and not can_drop_root(binaries.values())
    passed = failed = skipped = known = 0
    for case in cases():
        title = f"{case.program}: {case.name}"
        if args.k not in title:
            continue
        if case.read_only_folder and skip_read_only:
            skipped += 1
            continue
        if runner and not case.condition.under_runner:
            continue
        if isinstance(case.condition, AddressSpaceLimit) and builds_with_sanitizer(binaries[case.program]):
            skipped += 1
            continue
        faults = run_case(case, binaries[case.program], runner)
        if title in args.known_fault:
            if faults:
                known += 1
                print(f"KNOWN FAULT {title}: {faults[0]}")
                continue
            faults = ["passes now: drop it from the known faults"]
        if faults:
            failed += 1
            print(f"FAIL {title}")
            for fault in faults:
                print(f"     {fault}")
        else:
            passed += 1
    note = (f", {skipped} skipped (a read-only folder where root cannot run them as nobody; an address-space "
            f"limit on a sanitizer build)") if skipped else ""
    known_note = f", {known} known faults" if known else ""
    print(f"{passed} passed, {failed} failed{known_note}{note}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
