#!/usr/bin/env python3
# Writes the end-to-end cases of certificados (tests/cases/certificados/). The
# herd is small enough to be worked by hand: the notes give every animal's
# ancestors and F, and the script checks that certificados.csv holds exactly
# those lines and that the screen shows the expected lines before it keeps the
# program's files as the expected ones. certificados.html carries the date of
# issue, so the cases leave its bytes (and those of its parts) unchecked; the unit tests and the browser
# test look at the page.
#
#   python3 make_e2e_cases.py BUILD_DIR     (rewrites the cases)
import os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from e2e_case import run_in_folder, write_case  # noqa: E402
from herd_lines import coded_line, crlf, pedigree_line, tattoo  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', 'certificados')
HEADER = ("Animal;Crotal;Sexo;Nacimiento;F;Padre;Madre;Abuelo paterno;Abuela paterna;Abuelo materno;"
          "Abuela materna;Padre del abuelo paterno;Madre del abuelo paterno;Padre de la abuela paterna;"
          "Madre de la abuela paterna;Padre del abuelo materno;Madre del abuelo materno;"
          "Padre de la abuela materna;Madre de la abuela materna")






# The herd. Code 8 was left out of genea.dat by recodifica (its line is in
# geneaord.txt), so animal 9 is row 8 of genea.dat and line 9 of geneaord.txt.
#   code sex sire dam  born        status
#   1    M   -    -    01/03/2015  0      founder
#   2    F   -    -    02/04/2015  0      founder
#   3    F   -    -    03/05/2015  0      founder
#   4    M   1    2    04/06/2017  1      parents founders: F = 0
#   5    F   1    3    05/07/2017  1      half sib of 4 (sire 1): F = 0
#   6    M   4    5    06/08/2019  1      half sibs mated: 1 on both sides, F = 1/8
#   7    F   -    5    07/09/2019  1      sire unknown: F = 0
#   8    F   4    4    08/10/2019  -      left out (sire and dam the same)
#   9    M   6    7    09/11/2021  1      F = a(6,7) / 2 = (a(6,5) / 2) / 2
#                                           = ((a(4,5) + a(5,5)) / 4) / 2 = (1.25 / 4) / 2 = 0.15625
HERD = [(1, "M", 0, 0, (1, 3, 2015), "0"), (2, "F", 0, 0, (2, 4, 2015), "0"), (3, "F", 0, 0, (3, 5, 2015), "0"),
        (4, "M", 1, 2, (4, 6, 2017), "1"), (5, "F", 1, 3, (5, 7, 2017), "1"), (6, "M", 4, 5, (6, 8, 2019), "1"),
        (7, "F", 0, 5, (7, 9, 2019), "1"), (8, "F", 4, 4, (8, 10, 2019), "1"), (9, "M", 6, 7, (9, 11, 2021), "1")]
LEFT_OUT = {8}


def genea_dat(herd=HERD):
    return crlf([coded_line(c, s, d, born[2], status, sex) for c, sex, s, d, born, status in herd if c not in LEFT_OUT])


def parent(code): return "0          " if code == 0 else tattoo(code)


def geneaord(herd=HERD):
    return crlf([pedigree_line(tattoo(c), parent(s), parent(d), "%02d" % born[0], "%02d" % born[1], born[2], status, sex)
                 for c, sex, s, d, born, status in herd])


# Each certificate by hand: the animal's fields, then the ancestors of chart
# positions 2 to 15 (codes, 0 unknown).
def line(code, sex, born, f, ancestors):
    t = tattoo(code)
    # The crotal is all digits: written after a tab, so a spreadsheet keeps it as text with its zeros;
    # F, with its decimal comma, quoted.
    crotal = '"\t%s"' % t[-6:]
    return ";".join([t, crotal, sex, born, '"%s"' % f] + [tattoo(a) if a else "" for a in ancestors])


NONE = [0] * 8
CERT = {
    4: line(4, "Macho", "04/06/2017", "0,00000", [1, 2, 0, 0, 0, 0] + NONE),
    5: line(5, "Hembra", "05/07/2017", "0,00000", [1, 3, 0, 0, 0, 0] + NONE),
    # 1 is both paternal and maternal grandsire.
    6: line(6, "Macho", "06/08/2019", "0,12500", [4, 5, 1, 2, 1, 3] + NONE),
    7: line(7, "Hembra", "07/09/2019", "0,00000", [0, 5, 0, 0, 1, 3] + NONE),
    # sire 6 (4 x 5), dam 7 (unknown x 5): 5 on both sides, 1 three times.
    9: line(9, "Macho", "09/11/2021", "0,15625", [6, 7, 4, 5, 0, 5, 1, 2, 1, 3, 0, 0, 1, 3]),
    1: line(1, "Macho", "01/03/2015", "0,00000", [0] * 14),
}


def run(build, inputs, stdin=b"\n", args=()):
    return run_in_folder(os.path.join(build, "certificados", "certificados"), inputs, stdin, args)


def case(build, name, inputs, status, csv=None, screen_has=(), args=(), stderr_has=(), report_has=(), files=None):
    p, files_left = run(build, inputs, args=args)
    if files is not None:
        assert sorted(files_left) == files, (name, sorted(files_left))
    files = files_left
    for want in report_has:
        assert want in files["certificados.res"].decode("cp1252").split("\r\n"), (name, "res", want)
    for earlier in ("certificados.html", "certificados.csv"):
        if status == 16 and earlier in inputs:
            assert files[earlier] == inputs[earlier], (name, earlier, "not kept")
    assert p.returncode == status, (name, p.returncode, p.stderr)
    errors = p.stderr.decode("cp1252")
    for want in stderr_has:
        assert want in errors, (name, "stderr", want, errors)
    screen = p.stdout.decode("latin-1").split("\n")
    for want in screen_has:
        assert want in screen, (name, "screen", want, screen)
    if csv is not None:
        got = files["certificados.csv"].decode("latin-1").split("\r\n")
        assert got == [HEADER] + csv + [""], (name, got)
    unchecked = [fn for fn in files if fn.startswith("certificados") and fn.endswith(".html")
                 and files[fn] != inputs.get(fn)]
    kept = {fn: data for fn, data in files.items() if fn not in unchecked}
    write_case(ROOT, name, inputs, b"\n", p.stdout, status, kept, args, stderr_holds=stderr_has, unchecked=unchecked)


def main(build):
    herd = {"genea.dat": genea_dat(), "geneaord.txt": geneaord()}

    # Every active animal, in code order.
    case(build, "every_active_animal", dict(herd), 0, csv=[CERT[c] for c in (4, 5, 6, 7, 9)],
         screen_has=[" Número de animales =  8", " Certificados de los animales activos = 5"])

    # The list (named in capitals): 9, then the inactive founder 1, a tattoo
    # that is not in genea.dat, a blank line, 9 again and the left-out 8.
    listing = crlf([tattoo(9), tattoo(1) + "   any note", tattoo(99), "", tattoo(9), tattoo(8)])
    case(build, "listed_animals", dict(herd, **{"CERTIFICADOS.TXT": listing}), 0, csv=[CERT[9], CERT[1]],
         screen_has=[" certificados.txt, línea 3: ES000000099 no está en genea.dat; no se usa.",
                     " certificados.txt, línea 5: ES000000009 repetido (vale la línea 1); no se usa.",
                     " certificados.txt, línea 6: ES000000008 no está en genea.dat; no se usa.",
                     " Certificados de los animales de certificados.txt = 2"])

    # The list read as every staff list: a line of headings (reported), the
    # plan's cubriciones.txt lines and a spreadsheet's "TATUAJE;1" (what
    # follows the tattoo is passed over), lines ended by a carriage return
    # alone, and a tattoo that goes on past column 11 (not used: it was
    # taken for its first 11 characters).
    listing = ("Tatuaje;Camadas\r%s       1\r%s;1\r%s1\r" % (tattoo(9), tattoo(4), tattoo(5))).encode("latin-1")
    case(build, "list_read_as_every_list", dict(herd, **{"certificados.txt": listing}), 0, csv=[CERT[9], CERT[4]],
         screen_has=[" certificados.txt, línea 1: Tatuaje     línea de títulos, no un animal; no se usa.",
                     " certificados.txt, línea 4: ES000000005 tatuaje de más de 11 caracteres; no se usa.",
                     " Certificados de los animales de certificados.txt = 2"])

    # Without geneaord.txt: the birth years of genea.dat.
    years = [CERT[c].replace(d, d[-4:], 1) for c in (4, 5, 6, 7, 9)
             for d in [CERT[c].split(";")[3]]]
    case(build, "without_sorted_list", {"genea.dat": genea_dat()}, 0, csv=years)

    # geneaord.txt of another pedigree step: line 6 holds another animal. The
    # outputs of an earlier run stay as they were.
    other = [h if h[0] != 6 else (66, "M", 4, 5, (6, 8, 2019), "1") for h in HERD]
    old = {"certificados.html": crlf(["<p>anterior</p>"]), "certificados.csv": crlf(["Animal;anterior"])}
    case(build, "sorted_list_of_another_step", dict(herd, **{"geneaord.txt": geneaord(other)}, **old), 16)
    # A shorter geneaord.txt: animal 9 has no line.
    case(build, "sorted_list_too_short", dict(herd, **{"geneaord.txt": geneaord(HERD[:8])}), 16)
    # Another birth year on the animal's line.
    later = [h if h[0] != 4 else (4, "M", 1, 2, (4, 6, 2018), "1") for h in HERD]
    case(build, "sorted_list_with_another_year", dict(herd, **{"geneaord.txt": geneaord(later)}), 16)

    # genea.txt corrected and sorted again, genea.dat not recoded: geneaord.txt
    # holds another sire, dam, sex or status for an animal of genea.dat. Each
    # stops the run and keeps the earlier outputs; the message names both
    # files, the animal and what differs.
    stale = [("sorted_list_with_another_sire", 6, dict(sire=1), "tiene de padre ES000000004"),
             ("sorted_list_with_another_dam", 7, dict(dam=3), "tiene de madre ES000000005"),
             ("sorted_list_with_a_parent_now_unknown", 9, dict(sire=0), "tiene de padre ES000000006, y la línea 9 de geneaord.txt dice desconocido"),
             ("sorted_list_with_another_sex", 5, dict(sex="M"), "tiene sexo F"),
             ("sorted_list_with_another_status", 4, dict(status="0"), "tiene estado 1")]
    for name, code, change, says in stale:
        changed = []
        for c, sex, s, d, born, status in HERD:
            if c == code:
                sex, s, d, status = (change.get("sex", sex), change.get("sire", s), change.get("dam", d),
                                     change.get("status", status))
            changed.append((c, sex, s, d, born, status))
        case(build, name, dict(herd, **{"geneaord.txt": geneaord(changed)}, **old), 16,
             stderr_has=["geneaord.txt no corresponde a genea.dat: el animal de código %d de genea.dat (%s) %s"
                         % (code, tattoo(code), says), "ejecute ordena y recodifica"])

    # Nothing to certify: a fatal error that keeps the earlier certificates;
    # certificados.res says why and lists the lines that got none.
    case(build, "empty_pedigree", dict({"genea.dat": b"", "geneaord.txt": b""}, **old), 16,
         stderr_has=["No hay ningún animal que certificar: genea.dat no tiene ningún animal activo"],
         report_has=[" Ningún certificado: genea.dat no tiene ningún animal activo."])
    nobody = crlf([tattoo(99), tattoo(8), ""])
    case(build, "list_names_nobody_to_certify", dict(herd, **{"certificados.txt": nobody}, **old), 16,
         stderr_has=["No hay ningún animal que certificar: ninguna línea de certificados.txt nombra un animal"],
         report_has=[" Ningún certificado: ninguna línea de certificados.txt nombra un animal de genea.dat que"
                     " certificar.",
                     " certificados.html y certificados.csv quedan como estaban.",
                     " Líneas de certificados.txt sin certificado = 2",
                     " certificados.txt, línea 1: ES000000099 no está en genea.dat; no se usa.",
                     " certificados.txt, línea 2: ES000000008 no está en genea.dat; no se usa."])

    # More certificates than one page prints whole: numbered parts of 500 and
    # certificados.html their index; a part of an earlier, longer run is
    # removed, and an earlier part 2 replaced.
    # (genea_dat leaves code 8 out, as in the herd above: 501 animals.)
    founders = [(c, "M" if c % 2 else "F", 0, 0, (1, 1, 2020), "1") for c in range(1, 503)]
    many = {"genea.dat": genea_dat(founders), "geneaord.txt": geneaord(founders),
            "certificados_parte_2.html": crlf(["<p>anterior</p>"]),
            "certificados_parte_3.html": crlf(["<p>anterior</p>"])}
    case(build, "parts_past_what_prints_whole", many, 0,
         csv=[line(c, "Macho" if c % 2 else "Hembra", "01/01/2020", "0,00000", [0] * 14) for c in range(1, 503)
              if c not in LEFT_OUT],
         screen_has=[" Escritos en certificados_parte_1.html a certificados_parte_2.html (2 partes de una hoja A4"
                     " por animal: imprima cada una por separado), su índice certificados.html, certificados.csv y"
                     " certificados.res"],
         files=["certificados.csv", "certificados.html", "certificados.res", "certificados_parte_1.html",
                "certificados_parte_2.html", "genea.dat", "geneaord.txt"])

    # No genea.dat: the banner, the message on the error stream, exit 16.
    case(build, "missing_pedigree", {}, 16)

    # Any argument: the usage, and no file is touched.
    case(build, "argument_shows_usage", dict(herd), 0, args=("--ayuda",))


if __name__ == "__main__":
    main(os.path.abspath(sys.argv[1]))
