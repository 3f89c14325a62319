#!/usr/bin/env python3
"""evaluacion.csv as staff open it: by double-click, in a Spanish spreadsheet.

    csv_in_spreadsheet.py --bin DIR

Runs evaluacion (typed ratios) on a small herd whose tattoos and crotals are
what a spreadsheet would spoil (a crotal with leading zeros, a tattoo of digits
alone, one with ";" and a double quote, one with blanks inside), then has
Debian's LibreOffice Calc, headless, open evaluacion.csv with the import
options it ships with (as a double-click opens it) and save it as a flat
OpenDocument sheet, whose cells are read back: every tattoo and crotal is its
text (a tab before it does not show), the birth date its text dd/mm/aaaa (Calc
as installed detects no dates), Partos a number, VG, Precisión and EP the
numbers of the file's 6 decimals (EP an empty cell without records). Skipped (77) without LibreOffice (Debian package
libreoffice-calc-nogui), except in CI (CI=true), where that fails.
"""
import argparse, csv, os, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import calc_as_installed  # noqa: E402


def shown(text):
    """A text cell as the sheet shows it: a tab does not show."""
    return text.replace("\t", "")


def t(x): return x.ljust(11)


GENEA = [(t("ES000000001"), "0", "0", "01/01/2018", "M"),
         (t("00000000042"), "0", "0", "02/02/2018", "F"),
         (t('AB;"C000777'), "ES000000001", "00000000042", "03/02/2020", "F"),
         (t("ES  0001234"), "ES000000001", "00000000042", "04/02/2020", "M")]
# crotal, tattoo, weaned x 100
PARTOS = [("012345", "00000000042", 1000), ("012345", "00000000042", 1100), ("000777", 'AB;"C000777', 1200)]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    args = ap.parse_args()
    soffice = calc_as_installed.find_soffice()
    exe = os.path.join(os.path.abspath(args.bin), "evaluacion", "evaluacion")
    folder = tempfile.mkdtemp(prefix="eval-csv-")
    try:
        with open(os.path.join(folder, "genea.txt"), "wb") as f:
            for animal, sire, dam, born, sex in GENEA:
                f.write(f"{animal}    {t(sire)}    {t(dam)}    {born}  1          {sex}\r\n".encode("cp1252"))
        with open(os.path.join(folder, "partos.txt"), "wb") as f:
            for crotal, tattoo, weaned in PARTOS:
                f.write((crotal.ljust(15) + tattoo.ljust(15) + "0".ljust(30) + "%5d" % weaned + " " * 17 + "1\r\n")
                        .encode("cp1252"))
        p = subprocess.run([exe], cwd=folder, input=b"0,3\n0,1\n\n", capture_output=True)
        assert p.returncode == 0, p.stderr
        written = open(os.path.join(folder, "evaluacion.csv"), "rb").read().decode("cp1252").split("\r\n")[1:-1]
        fods = calc_as_installed.open_in_calc(soffice, os.path.join(folder, "evaluacion.csv"),
                                              os.path.join(folder, "hoja"))
        assert fods is not None, "Calc did not convert evaluacion.csv"
        sheet = calc_as_installed.sheet_rows(fods)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    header = [text for _, _, text in sheet[0]]
    assert header == ["Animal", "Crotal", "Sexo", "Nacimiento", "Activo", "Partos", "VG", "Precisión", "EP"], header
    assert len(sheet) == 1 + len(GENEA), sheet
    crotals = {"00000000042": "012345", 'AB;"C000777': "000777"}
    for row, (animal, _, _, born, sex), line in zip(sheet[1:], GENEA, written):
        name = animal.rstrip()
        kind, _, text = row[0]
        assert kind == "string" and shown(text) == name, (row, name)
        if name in crotals:
            assert row[1][0] == "string" and shown(row[1][2]) == crotals[name], row
        else:
            assert row[1][0] is None, row
        assert row[2][2] == sex and row[3][0] == "string" and row[3][2] == born, row
        assert row[4][0] == "string" and row[4][2] == "Sí", row
        assert row[5][0] == "float", row
        fields = next(csv.reader([line], delimiter=";"))
        for cell, field in zip(row[6:9], fields[-3:]):
            assert cell[0] == "float" and float(cell[1]) == float(field.replace(",", ".")), (row, line)
        assert (len(row) == 9) == (name in crotals), (row, "EP only with records")
    print("%d animals: every tattoo and crotal its text, every date its text, VG, Precisión and EP numbers"
          % len(GENEA))
    return 0


if __name__ == "__main__":
    sys.exit(main())
