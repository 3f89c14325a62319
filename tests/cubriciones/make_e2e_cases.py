#!/usr/bin/env python3
# Writes the end-to-end cases of cubriciones (tests/cases/cubriciones/). The
# herds are small enough to be worked by hand: the notes give every pair's
# relationship, the best plan and its figures, and the script checks that the
# program's screen and cubriciones.res hold exactly those summary lines and
# mating rows before it keeps the program's files as the expected ones.
#
#   python3 make_e2e_cases.py BUILD_DIR     (rewrites the cases)
import os, shutil, subprocess, sys, tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', 'cubriciones')
BANNER = [
    " ************************************",
    " *  CONTROL GENEALOGICO CERDALINA   *",
    " *                                  *",
    " *       PLAN DE CUBRICIONES        *",
    " *   ---------------------------    *",
    " *     (Maximo 5.000 animales)      *",
    " ************************************",
    "              [QUIRVALDOSA (DRUX,10)]",
    "                      (revisado-2010)",
]
END = ["Program Completed", "Press Enter to Continue."]
LABELS = ["Cerdas a cubrir", "Cubriciones pedidas", "Verracos disponibles", "Cubriciones planificadas",
          "Cerdas sin verraco", "Consanguinidad de camada m\xe1xima del plan",
          "Consanguinidad de camada media del plan", "Media de todas las parejas (al azar)",
          "Media m\xednima posible sin l\xedmite por verraco"]
ND = " no definido"


def summary(counts, reals):
    values = ["%12d" % c for c in counts] + [ND if r is None else "%12.6f" % r for r in reals]
    return [label.ljust(45) + v for label, v in zip(LABELS, values)]


def coded(code, sire, dam, year, status, sex, tattoo):
    return "%6d %6d %6d %4d %s %s %11s" % (code, sire, dam, year, status, sex, tattoo)


def crlf(lines): return b"".join(l.encode("latin-1") + b"\r\n" for l in lines)


def tattoo(n): return "ES%09d" % n


# The herd of every case:
#   1 M, 2 F, 3 F  founders, not active
#   4 M  1 x 2     boar X
#   5 M  founder   boar Y
#   6 F  1 x 3     sow A: half sib of X, a(A,X) = 0.25, fxy 0.125; unrelated to Y
#   7 F  1 x 2     sow B: full sib of X, a(B,X) = 0.5, fxy 0.25; unrelated to Y
#   8 M  founder   boar Z, only in the cases that say so (status given)
def herd(z_status="0"):
    return [coded(1, 0, 0, 2015, "0", "M", tattoo(1)), coded(2, 0, 0, 2015, "0", "F", tattoo(2)),
            coded(3, 0, 0, 2015, "0", "F", tattoo(3)), coded(4, 1, 2, 2018, "1", "M", tattoo(4)),
            coded(5, 0, 0, 2017, "1", "M", tattoo(5)), coded(6, 1, 3, 2019, "1", "F", tattoo(6)),
            coded(7, 1, 2, 2019, "1", "F", tattoo(7)), coded(8, 0, 0, 2017, z_status, "M", tattoo(8))]


def mating_row(sow, boar, fxy, grade):
    t1, t2 = tattoo(sow), tattoo(boar)
    return " %s  %s    %s  %s%12.6f%s" % (t1, t1[-6:], t2, t2[-6:], fxy, grade)


def unused(n, line, why):
    """The screen line of a line of cubriciones.txt that is not used."""
    return " cubriciones.txt, línea %d: %s %s; no se usa." % (line, tattoo(n), why)


def unused_row(n, line, why):
    """The same line in cubriciones.res."""
    return " %s   línea%6d  %s" % (tattoo(n), line, why)


def run(build, inputs, stdin=b"\n", args=()):
    folder = tempfile.mkdtemp(prefix="cub-")
    for name, data in inputs.items():
        open(os.path.join(folder, name), "wb").write(data)
    exe = os.path.join(build, "cubriciones", "cubriciones")
    p = subprocess.run([exe, *args], cwd=folder, input=stdin, capture_output=True)
    files = {n: open(os.path.join(folder, n), "rb").read() for n in sorted(os.listdir(folder))}
    shutil.rmtree(folder)
    return p, files


def case(build, name, inputs, status, screen_has=(), res_has=(), args=(), note="", csv_has=(), stderr_holds=()):
    p, files = run(build, inputs, args=args)
    assert p.returncode == status, (name, p.returncode, p.stderr)
    screen = p.stdout.decode("latin-1").split("\n")
    res = files.get("cubriciones.res", b"").decode("latin-1").split("\r\n")
    csv = files.get("cubriciones.csv", b"").decode("latin-1").split("\r\n")
    errors = p.stderr.decode("latin-1").split("\n")
    for line in screen_has:
        assert line in screen, (name, "screen", line)
    for line in res_has:
        assert line in res, (name, "cubriciones.res", line)
    for line in csv_has:
        assert line in csv, (name, "cubriciones.csv", line)
    for line in stderr_holds:
        assert line in errors, (name, "standard error", line, errors)
    d = os.path.join(ROOT, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(os.path.join(d, "expected", "files"))
    if inputs:
        os.makedirs(os.path.join(d, "input"))
        for fn, data in inputs.items():
            open(os.path.join(d, "input", fn), "wb").write(data)
    open(os.path.join(d, "stdin.bin"), "wb").write(b"\n")
    if args:
        open(os.path.join(d, "args"), "w").write("".join(a + "\n" for a in args))
    open(os.path.join(d, "expected", "stdout.bin"), "wb").write(p.stdout)
    open(os.path.join(d, "expected", "status"), "w").write("%d\n" % status)
    for fn, data in files.items():
        open(os.path.join(d, "expected", "files", fn), "wb").write(data)
    if stderr_holds:
        open(os.path.join(d, "expected", "stderr_holds"), "wb").write("".join(l + "\n" for l in stderr_holds).encode("latin-1"))


def main(build):
    genea = crlf(herd())

    # Every active animal: sows A, B; boars X, Y; L = ceil(2 / 2) = 1.
    # Giving A her best boar (Y, 0) leaves B the full sib X (0.25). The best
    # plan is A-X (0.125, grade --) and B-Y (0, grade +++): largest 0.125,
    # mean 0.0625; all four pairs (0.125 + 0 + 0.25 + 0) / 4 = 0.09375;
    # each sow her least related boar: 0.
    s = summary([2, 2, 2, 2, 0], [0.125, 0.0625, 0.09375, 0.0])
    # The fxy rest on the four and their ancestors 1, 2 and 3: 7 animals.
    case(build, "every_active_animal", {"genea.dat": genea}, 0, screen_has=s,
         res_has=s + [mating_row(6, 4, 0.125, "     --    "), mating_row(7, 5, 0.0, "     +++   "),
                      "Animales en que se basan los parentescos".ljust(45) + "%12d" % 7])

    # cubriciones.txt: A twice, B once, X at most 1, Y at most 2, Z (active
    # here) with 0, a blank line, and four lines that are not used: an unknown
    # tattoo, an inactive animal (1), B again and a negative number. Y comes
    # among the sows' lines with a 2: whether a line is a sow or a boar comes
    # from genea.dat, so he is a boar serving at most two.
    # A must have two different boars: X and Y; B then Y. Largest 0.125,
    # mean 0.125 / 3 = 0.041667; pairs 0.09375. Without limits A would have
    # her two least related boars, Y (0) and X (0.125), and B Y (0): the
    # least mean is (0 + 0.125 + 0) / 3 = 0.041667, as the plan's (A's second
    # boar is X, not Y again).
    listing = crlf([tattoo(6) + "    2", tattoo(7) + "    1", tattoo(4) + "    1", tattoo(8) + "    0",
                    tattoo(99) + "    1", tattoo(1) + "    1", tattoo(7) + "    3", tattoo(5) + "    2",
                    tattoo(4) + "      -1", ""])
    s = summary([2, 3, 2, 3, 0], [0.125, 0.125 / 3, 0.09375, 0.125 / 3])
    case(build, "list_with_unused_lines", {"genea.dat": crlf(herd("1")), "cubriciones.txt": listing}, 0,
         screen_has=s, res_has=s + [mating_row(6, 4, 0.125, "     --    "), mating_row(6, 5, 0.0, "     +++   "),
                                    mating_row(7, 5, 0.0, "     +++   ")])

    # cubriciones.txt as staff write it: the number in column 13 (A 1), a
    # minus in column 15 (X -1, not used), two digits from column 15 (Y 12,
    # at most the 2 sows), a tab (B 1), a spreadsheet's "TATUAJE,1" (Z 1) and
    # "TATUAJE;2"; a tattoo alone, a letter in the number, text after it and a
    # number beyond the largest whole number are named with their line and not
    # used. Plan: A-Y, B-Y (all pairs are 0; equal plans go to the lower
    # codes): X is out, Y's 12 counts as the 2 sows there are.
    listing = crlf([tattoo(6) + " 1", tattoo(4) + "   -1", tattoo(5) + "   12", tattoo(7) + "\t1",
                    tattoo(8) + ",1", tattoo(3) + ";2", tattoo(1), tattoo(2) + "    x1", tattoo(99) + "    1 cerda",
                    tattoo(98) + "    99999999999"])
    s = summary([2, 2, 2, 2, 0], [0.0, 0.0, 0.0, 0.0])
    notices = [unused(4, 2, "número negativo"), unused(3, 6, "no está activo"), unused(1, 7, "sin número"),
               unused(2, 8, 'número no válido: "x1"'), unused(99, 9, 'texto detrás del número: "cerda"'),
               unused(98, 10, 'número demasiado grande: "99999999999"')]
    case(build, "list_read_as_written", {"genea.dat": crlf(herd("1")), "cubriciones.txt": listing}, 0,
         screen_has=s + notices,
         res_has=s + [mating_row(6, 5, 0.0, "     +++   "), mating_row(7, 5, 0.0, "     +++   "),
                      unused_row(4, 2, "número negativo"), unused_row(1, 7, "sin número")])

    # The same list saved with a carriage return alone at the end of every line
    # (a spreadsheet's "Macintosh" text): read line by line, the same plan and
    # the same line numbers.
    case(build, "list_with_carriage_returns_alone", {"genea.dat": crlf(herd("1")),
                                                      "cubriciones.txt": listing.replace(b"\r\n", b"\r")}, 0,
         screen_has=s + notices, res_has=s + [mating_row(6, 5, 0.0, "     +++   "), mating_row(7, 5, 0.0, "     +++   ")])

    # A list that names sows only (A and B, once each): every active boar takes
    # part, each with L = ceil(2 / 2) = 1, and the screen and the report say so.
    # The plan is that of every_active_animal.
    said = " cubriciones.txt no nombra ningún verraco: participan sus cerdas y todos los verracos activos; " \
           "cada verraco, hasta 1 cerda."
    s = summary([2, 2, 2, 2, 0], [0.125, 0.0625, 0.09375, 0.0])
    case(build, "list_without_boars", {"genea.dat": genea, "cubriciones.txt": crlf([tattoo(6) + "    1",
                                                                                   tattoo(7) + "    1"])}, 0,
         screen_has=s + [said, " Buscando el mejor plan para 2 cerdas y 2 verracos..."], res_has=s + [said])

    # A list that names one boar only (Y, at most 1): every active sow takes
    # part, one mating each; Y serves the least related... both are unrelated to
    # Y: A, the lower code. B is left without a boar. Singulars: 1 verraco.
    said = " cubriciones.txt no nombra ninguna cerda: participan todas las cerdas activas, una cubrición " \
           "cada una, y sus verracos."
    s = summary([2, 2, 1, 1, 1], [0.0, 0.0, 0.0, 0.0])
    case(build, "list_without_sows", {"genea.dat": genea, "cubriciones.txt": crlf([tattoo(5) + "    1"])}, 0,
         screen_has=s + [said, " Buscando el mejor plan para 2 cerdas y 1 verraco..."],
         res_has=s + [said, mating_row(6, 5, 0.0, "     +++   ")])

    # One sow and one boar: "1 cerda y 1 verraco".
    s = summary([1, 1, 1, 1, 0], [0.125, 0.125, 0.125, 0.125])
    case(build, "one_sow_one_boar", {"genea.dat": genea, "cubriciones.txt": crlf([tattoo(6) + "    1",
                                                                                 tattoo(4) + "    1"])}, 0,
         screen_has=s + [" Buscando el mejor plan para 1 cerda y 1 verraco..."])

    # Two places, A asked twice and B once, with two more boars: V and W,
    # sons of Y and of B's dam (2), half sibs of B (a = 0.25, fxy 0.125) and
    # unrelated to A. A with both would be a plan of fxy 0 that leaves B
    # without a boar; B gets her first mating before A her second: A-V (0)
    # and B-W (0.125, grade --). All pairs: (0 + 0 + 0.125 + 0.125) / 4;
    # without limits A would have V and W (0) and B one of them (0.125):
    # 0.125 / 3.
    family = herd() + [coded(9, 5, 2, 2019, "1", "M", tattoo(9)), coded(10, 5, 2, 2019, "1", "M", tattoo(10))]
    s = summary([2, 3, 2, 2, 0], [0.125, 0.0625, 0.0625, 0.125 / 3])
    case(build, "first_mating_before_a_second",
         {"genea.dat": crlf(family), "cubriciones.txt": crlf([tattoo(6) + "    2", tattoo(7) + "    1",
                                                              tattoo(9) + "    1", tattoo(10) + "    1"])}, 0,
         screen_has=s, res_has=s + [mating_row(6, 9, 0.0, "     +++   "), mating_row(7, 10, 0.125, "     --    ")])

    # Numbers beyond any use: 9999 for every sow and boar. A sow is mated at
    # most once to each boar and a boar once to each sow, so the plan is every
    # pair, found at once: 4 matings of the 19998 asked; the least mean without
    # limits takes each sow's two boars.
    s = summary([2, 19998, 2, 4, 0], [0.25, 0.09375, 0.09375, 0.09375])
    case(build, "numbers_beyond_any_use",
         {"genea.dat": genea, "cubriciones.txt": crlf([tattoo(n) + " 9999" for n in (4, 5, 6, 7)])}, 0,
         screen_has=s, res_has=s + [mating_row(7, 4, 0.25, "     ---   ")])

    # More sows than places (the list named in capitals): X alone, at most 1.
    # A-X (0.125) beats B-X (0.25); B is left without a boar.
    s = summary([2, 2, 1, 1, 1], [0.125, 0.125, 0.1875, 0.1875])
    listing = crlf([tattoo(6) + "    1", tattoo(7) + "    1", tattoo(4) + "    1"])
    case(build, "more_sows_than_places", {"genea.dat": genea, "CUBRICIONES.TXT": listing}, 0,
         screen_has=s, res_has=s + [mating_row(6, 4, 0.125, "     --    ")])

    # No active boar: nothing can be planned and no figure is defined.
    no_boar = crlf([l if " M " not in l else l[:26] + "0" + l[27:] for l in herd()])
    s = summary([2, 2, 0, 0, 2], [None, None, None, None])
    case(build, "no_active_boar", {"genea.dat": no_boar}, 0, screen_has=s, res_has=s)

    # An empty genea.dat: no sow, no boar.
    s = summary([0, 0, 0, 0, 0], [None, None, None, None])
    case(build, "empty_pedigree", {"genea.dat": b""}, 0, screen_has=s, res_has=s)

    # A letter in a number field of genea.dat: a field error; the outputs of
    # an earlier run stay as they were.
    old_res, old_csv = crlf([" plan anterior"]), crlf(["Cerda;Crotal cerda"])
    bad = herd()
    bad[4] = bad[4][:22] + "x" + bad[4][23:]  # in the year
    case(build, "bad_pedigree_keeps_old_plan",
         {"genea.dat": crlf(bad), "cubriciones.txt": crlf([tattoo(6) + "    1"]),
          "cubriciones.res": old_res, "cubriciones.csv": old_csv}, 16)

    # Tattoos a spreadsheet would spoil, in cubriciones.csv: ";" and a double
    # quote (the field is quoted, the quote doubled, the columns stay), digits
    # alone and crotals with leading zeros (written as ="...", which the sheet
    # shows as that text; tests/cubriciones/csv_in_spreadsheet.py opens such a
    # file in LibreOffice Calc).
    odd = [coded(1, 0, 0, 2017, "1", "M", 'ES;"0012345'), coded(2, 0, 0, 2017, "1", "F", "00000000042"),
           coded(3, 0, 0, 2017, "1", "F", "ES000000003")]
    case(build, "csv_fields_quoted_and_kept_as_text", {"genea.dat": crlf(odd)}, 0,
         csv_has=['"=""00000000042""";"=""000042""";"ES;""0012345";"=""012345""";0,000000',
                  'ES000000003;"=""000003""";"ES;""0012345";"=""012345""";0,000000'])

    # A genea.dat edited by hand, the parents of A and B (full sibs) on later
    # rows: the matrix takes them as unknown, so the pair is planned as
    # unrelated (fxy 0, +++), and the error stream says it, as demografia does.
    later = [coded(1, 3, 4, 2019, "1", "F", tattoo(1)), coded(2, 3, 4, 2019, "1", "M", tattoo(2)),
             coded(3, 0, 0, 2015, "0", "M", tattoo(3)), coded(4, 0, 0, 2015, "0", "F", tattoo(4))]
    s = summary([1, 1, 1, 1, 0], [0.0, 0.0, 0.0, 0.0])
    case(build, "parents_after_offspring", {"genea.dat": crlf(later)}, 0, screen_has=s,
         res_has=s + [mating_row(1, 2, 0.0, "     +++   ")],
         stderr_holds=["genea.dat: 4 padres o madres figuran después de su descendiente; se toman como desconocidos"])

    # No genea.dat: the banner, the message on the error stream, exit 16.
    case(build, "missing_pedigree", {}, 16)

    # Any argument: the usage, and no file is touched.
    case(build, "argument_shows_usage", {"genea.dat": genea}, 0, args=("--ayuda",))
    limit_case(build)


def limit_case(build):
    """10,001 active founders, one more sow or boar than the 10,000 the plan holds: a fatal error
    before the search, the earlier outputs as they were. Written only by a program that reads the
    whole genea.dat (a program that takes its first 5000 records never gets there)."""
    many = crlf([coded(n, 0, 0, 2018, "1", "F" if n % 2 else "M", tattoo(n)) for n in range(1, 10002)])
    inputs = {"genea.dat": many, "cubriciones.res": b"earlier\r\n"}
    p, _ = run(build, inputs)
    if "solo se leen los 5000 primeros".encode("cp1252") in p.stderr:
        print("more_animals_than_the_plan_holds not written: this cubriciones reads only the first 5000 records")
        return
    case(build, "more_animals_than_the_plan_holds", inputs, 16,
         stderr_holds=["El plan tendría 10001 animales de genea.dat (5001 cerdas y 5000 verracos) y cubriciones "
                       "planifica como mucho 10000. Nombre en cubriciones.txt solo las cerdas y los verracos de esta "
                       "temporada, o dé de baja en genea.txt los que ya no están; no se escribe ningún fichero."])


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]))
