#!/usr/bin/env python3
"""certificados.csv opened in a real spreadsheet: Debian's LibreOffice Calc, headless,
as a double-click opens it, with the import options Calc ships with.

    sheet_in_calc.py --bin BUILD_DIR --out FOLDER

Runs certificados on a small herd whose tattoos hold a letter of the code page
(Ñ), a ";" and a double quote, and has Calc import certificados.csv with the
defaults of its text import dialog (tests/support/calc_as_installed.py: no
formula evaluated, fields split at ",", ";" and a tab), saved as a flat
OpenDocument sheet (.fods). Checks that every line is one row of 19 cells, the
texts read as written (Ñ, the ";" and the quote in one cell), a crotal of
digits shows its leading zeros as text (000003, not 3 nor ="000003"), F is a
number (the decimal comma read as such, the field not split at it), the birth
date shows as written (dd/mm/aaaa: Calc's defaults detect no dates) and an
unknown ancestor is an empty cell.
Without LibreOffice the test is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse, os, shutil, subprocess, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import calc_as_installed  # noqa: E402
from herd_lines import coded_line, crlf, pedigree_line  # noqa: E402


# 1 M and 2 F founders; 3 F = 1 x 2; 4 M = 1 x 3, a sire on his daughter: F = 1/4.
T1, T2, T3, T4 = "ESÑ0000001", 'ES;"000002 ', "ES000000003", "ES000000004"
GENEA = [(1, 0, 0, 2018, "0", "M", T1), (2, 0, 0, 2018, "0", "F", T2), (3, 1, 2, 2020, "1", "F", T3),
         (4, 1, 3, 2022, "1", "M", T4)]
DATES = {1: "01/02/2018", 2: "03/04/2018", 3: "05/06/2020", 4: "07/08/2022"}
TATTOO = {0: "0          ", 1: T1, 2: T2, 3: T3, 4: T4}


def shown(cell):
    """What the cell holds as the sheet shows it: a number, or a text (a tab
    does not show)."""
    kind, value, text = cell
    if kind == "float":
        return float(value)
    return text.replace("\t", "") if kind else None


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    soffice = calc_as_installed.find_soffice()
    exe = os.path.join(os.path.abspath(args.bin), "certificados", "certificados")
    out = os.path.abspath(args.out)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    with open(os.path.join(out, "genea.dat"), "wb") as f:
        f.write(crlf([coded_line(code, sire, dam, year, status, sex, tattoo)
                      for code, sire, dam, year, status, sex, tattoo in GENEA]))
    with open(os.path.join(out, "geneaord.txt"), "wb") as f:
        f.write(crlf([pedigree_line(tattoo, TATTOO[sire], TATTOO[dam], *DATES[code].split("/"), status, sex)
                      for code, sire, dam, year, status, sex, tattoo in GENEA]))
    p = subprocess.run([exe], cwd=out, input=b"\n", capture_output=True, timeout=60)
    if p.returncode != 0:
        print("FAIL: certificados ended with %d: %r" % (p.returncode, p.stderr))
        return 1

    fods = calc_as_installed.open_in_calc(soffice, os.path.join(out, "certificados.csv"), out)
    if fods is None:
        print("FAIL: Calc did not convert certificados.csv")
        return 1
    rows = [[shown(c) for c in row] for row in calc_as_installed.sheet_rows(fods)]

    want = [
        ["Animal", "Crotal", "Sexo", "Nacimiento", "F", "Padre", "Madre", "Abuelo paterno", "Abuela paterna",
         "Abuelo materno", "Abuela materna", "Padre del abuelo paterno", "Madre del abuelo paterno",
         "Padre de la abuela paterna", "Madre de la abuela paterna", "Padre del abuelo materno",
         "Madre del abuelo materno", "Padre de la abuela materna", "Madre de la abuela materna"],
        [T3, "000003", "Hembra", "05/06/2020", 0.0, T1, T2.rstrip()],
        [T4, "000004", "Macho", "07/08/2022", 0.25, T1, T3, None, None, T1, T2.rstrip()],
    ]
    failures = []
    if len(rows) != len(want):
        failures.append("%d rows, expected %d: %r" % (len(rows), len(want), rows))
    for i, (got, expected) in enumerate(zip(rows, want), start=1):
        expected = expected + [None] * (19 - len(expected)) if i > 1 else expected
        got = got + [None] * (19 - len(got))
        if got != expected:
            failures.append("row %d: %r, expected %r" % (i, got, expected))
    for f in failures:
        print("FAIL:", f)
    if failures:
        return 1
    print("certificados.csv in LibreOffice Calc with its shipped options (%s): %d rows of 19 cells, crotals with "
          "their zeros, F as numbers" % (calc_as_installed.shipped_import_options(), len(rows)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
