#!/usr/bin/env python3
"""cubriciones.csv as staff open it: by double-click, in a Spanish spreadsheet.

    csv_in_spreadsheet.py --bin DIR

Runs cubriciones on a small herd whose tattoos and crotals are what a
spreadsheet would spoil (crotals with leading zeros, a tattoo of digits alone,
one with ";" and a double quote, one with blanks), then has Debian's
LibreOffice Calc, headless, open cubriciones.csv as a double-click does, with
the import options Calc ships with (tests/support/calc_as_installed.py: no
formula evaluated, fields split at ",", ";" and a tab; Windows-1252 and Spanish
numbers, as on the staff's PCs) and save it as a flat OpenDocument sheet, whose
cells are read back: every tattoo and crotal must show as the text of
cubriciones.res (012345 stays the text 012345; a tab before it does not show)
and every fxy be the number there (0,125000 is the number 0.125).
Skipped (77) without LibreOffice (Debian package libreoffice-calc-nogui),
except in CI (CI=true), where that fails.
"""
import argparse, os, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import calc_as_installed  # noqa: E402
from herd_lines import coded_line, crlf  # noqa: E402

# code, sire, dam, status, sex, tattoo (11 characters; its last 6 are the crotal)
HERD = [
    (1, 0, 0, 0, "M", "ES000000001"),
    (2, 0, 0, 0, "F", "ES000000002"),
    (3, 1, 2, 1, "M", "ES000012345"),   # crotal 012345
    (4, 0, 0, 1, "M", 'AB;"C000777'),   # ";" and '"' in the tattoo, crotal 000777
    (5, 1, 2, 1, "F", "00000000042"),   # digits alone, crotal 000042
    (6, 0, 0, 1, "F", "ES  0001234"),   # blanks inside, crotal 001234
    (7, 3, 6, 1, "F", "ES000000070"),
]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    args = ap.parse_args()
    soffice = calc_as_installed.find_soffice()
    exe = os.path.join(os.path.abspath(args.bin), "cubriciones")
    folder = tempfile.mkdtemp(prefix="cub-csv-")
    try:
        with open(os.path.join(folder, "genea.dat"), "wb") as f:
            f.write(crlf([coded_line(code, sire, dam, 2020, status, sex, tattoo.rjust(11))
                          for code, sire, dam, status, sex, tattoo in HERD]))
        p = subprocess.run([exe], cwd=folder, input=b"\n", capture_output=True)
        assert p.returncode == 0, p.stderr
        res = open(os.path.join(folder, "cubriciones.res"), "rb").read().decode("cp1252").split("\r\n")
        start = res.index(" Cubriciones del plan") + 2
        planned = []
        for line in res[start:]:
            if not line.strip():
                break
            planned.append((line[1:12].rstrip(), line[14:20].rstrip(), line[24:35].rstrip(), line[37:43].rstrip(),
                            float(line[43:55])))
        assert len(planned) == 3, planned
        os.makedirs(os.path.join(folder, "hoja"))
        fods = calc_as_installed.open_in_calc(soffice, os.path.join(folder, "cubriciones.csv"),
                                              os.path.join(folder, "hoja"))
        assert fods is not None, "Calc did not convert cubriciones.csv"
        sheet = calc_as_installed.sheet_rows(fods, widest=8)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    header = [text for _, _, text in sheet[0]]
    assert header == ["Cerda", "Crotal cerda", "Verraco", "Crotal verraco", "Consanguinidad camada"], header
    assert len(sheet) == 1 + len(planned), sheet
    seen = set()
    for row, want in zip(sheet[1:], planned):
        assert len(row) == 5, row
        for (kind, _, text), wanted in zip(row[:4], want[:4]):
            assert kind == "string" and text.replace("\t", "") == wanted, (row, want)
        kind, value, _ = row[4]
        assert kind == "float" and float(value) == want[4], (row, want)
        seen.update(want[:4])
    spoilt = {"ES000012345", "012345", 'AB;"C000777', "000777", "00000000042", "000042", "ES  0001234", "001234"}
    assert spoilt <= seen, spoilt - seen
    print("%d matings: every tattoo and crotal is its text, every fxy its number" % len(planned))
    return 0


if __name__ == "__main__":
    sys.exit(main())
