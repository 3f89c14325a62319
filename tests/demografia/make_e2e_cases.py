# Writes the end-to-end cases of demografia (tests/cases/demografia/) with their
# expected files, spelled out line by line from the figures reckoned by hand
# from the definitions (the notes per case give the working). Run it only to
# rewrite the cases after changing them here: python3 make_e2e_cases.py
import os, shutil
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', 'demografia')
BANNER = [
    " ************************************",
    " *  CONTROL GENEALOGICO CERDALINA   *",
    " *                                  *",
    " *      ANALISIS DEMOGRAFICO        *",
    " *   ---------------------------    *",
    " *     (Maximo 5.000 animales)      *",
    " ************************************",
    "              [QUIRVALDOSA (DRUX,10)]",
    "                      (revisado-2010)",
]
END = ["Program Completed", "Press Enter to Continue."]
LABELS = ["Animales en la genealogia", "Animales de la poblacion de referencia",
          "Generaciones maximas (media)", "Generaciones completas (media)",
          "Generaciones equivalentes (media)", "Consanguinidad media F",
          "Incremento individual de consanguinidad", "Tamano efectivo realizado Ne",
          "Coascendencia media", "Equivalentes genomicos de fundadores fg",
          "Numero de fundadores", "Numero efectivo de fundadores fe",
          "Intervalo generacional medio (anos)"]
ND = " no definido"

def summary(values):
    assert len(values) == 13
    out = []
    for label, v in zip(LABELS, values):
        assert len(v) == 12, (label, v)
        out.append(label.ljust(45) + v)
    return out

def coded(code, sire, dam, year, status, sex, tattoo):
    return "%6d %6d %6d %4d %s %s %11s" % (code, sire, dam, year, status, sex, tattoo)

def report(summ, years, paths):
    lines = [" ANALISIS DEMOGRAFICO DE LA POBLACION", " " + "-" * 36, "  "] + summ
    lines += ["  ", " Ano   Animales   F medio   Gen.equiv.      DeltaF"] + years
    lines += ["  ", " Via               N   Intervalo"] + paths
    for l in years: assert len(l) == 51, l
    for l in paths: assert len(l) == 32, l
    return lines

def crlf(lines): return b"".join(l.encode("latin-1") + b"\r\n" for l in lines)
def lf(lines): return b"".join(l.encode("latin-1") + b"\n" for l in lines)

def case(name, inputs, stdout_lines, status, files):
    d = os.path.join(ROOT, name)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(os.path.join(d, "expected", "files"))
    if inputs:
        os.makedirs(os.path.join(d, "input"))
        for fn, data in inputs.items():
            open(os.path.join(d, "input", fn), "wb").write(data)
    open(os.path.join(d, "stdin.bin"), "wb").write(b"\n")
    open(os.path.join(d, "expected", "stdout.bin"), "wb").write(lf(stdout_lines))
    open(os.path.join(d, "expected", "status"), "w").write("%d\n" % status)
    for fn, data in files.items():
        open(os.path.join(d, "expected", "files", fn), "wb").write(data)

def normal(name, dat_name, dat_lines, summ, years, paths):
    dat = crlf(dat_lines)
    n = min(len(dat_lines), 5000)
    screen = BANNER + [" Numero de animales =  %d" % n] + summ + END
    case(name, {dat_name: dat}, screen, 0,
         {dat_name: dat, "demografia.res": crlf(report(summ, years, paths))})

# Empty genea.dat: no animal, every mean undefined, the tables have no year row
# and five pathway rows without ages.
normal("empty_file", "genea.dat", [],
       summary(["           0", "           0"] + [ND] * 8 + ["           0", ND, ND]),
       [],
       ["Padre-hijo         0" + ND, "Padre-hija         0" + ND, "Madre-hijo         0" + ND,
        "Madre-hija         0" + ND, "Total              0" + ND])

# No active animal (status 0, one status 2): R is all six animals.
#   1, 2 founders 2010; 3 M, 4 F full sibs 2012; 5 F = 3 x 4, 2014, F = 1/4;
#   6 sex blank, status 2, 2015, sire 3 only.
#   m 0 0 1 1 2 2 -> 1; g 0 0 1 1 2 0 -> 4/6; t 0 0 1 1 2 1 -> 5/6
#   F mean 0.25/6 = 0.0416667; dF only for 5 (t = 2): 0.25; Ne = 2
#   sum of a over R x R = 19.5; coancestry 19.5 / 2 / 36 = 0.2708333; fg = 36 / 19.5 = 1.846
#   founders 1 and 2 with 11/24 each, the dam of 6 with 2/24: fe = 576 / 246 = 2.341
#   ages: 3: 2, 2; 4: 2, 2; 5: 2, 2; 6 (no sex): 3 -> total 15/7 = 2.142857
normal("no_active_animal", "GENEA.DAT", [
    coded(1, 0, 0, 2010, "0", "M", "ES000000001"),
    coded(2, 0, 0, 2010, "0", "F", "ES000000002"),
    coded(3, 1, 2, 2012, "0", "M", "ES000000003"),
    coded(4, 1, 2, 2012, "0", "F", "ES000000004"),
    coded(5, 3, 4, 2014, "0", "F", "ES000000005"),
    coded(6, 3, 0, 2015, "2", " ", "ES000000006")],
    summary(["           6", "           6", "      1.0000", "      0.6667", "      0.8333",
             "    0.041667", "    0.250000", "        2.00", "    0.270833", "        1.85",
             "           3", "        2.34", "        2.14"]),
    ["   2010         2    0.0000      0.0000" + ND,
     "   2012         2    0.0000      1.0000" + ND,
     "   2014         1    0.2500      2.0000    0.250000",
     "   2015         1    0.0000      1.0000" + ND],
    ["Padre-hijo         1        2.00", "Padre-hija         2        2.00",
     "Madre-hijo         1        2.00", "Madre-hija         2        2.00",
     "Total              7        2.14"])

# A parent coded after its offspring: 2's dam is code 3, the next line, so it
# counts as unknown. As seen: 1 (founder), 2 = 1 x ?, 3 (founder), 4 = 1 x 2.
#   m 0 1 0 2 -> 0.75; g 0 0 0 1 -> 0.25; t 0 0.5 0 1.25 -> 0.4375
#   F4 = a(1,2) / 2 = 0.25 -> mean 0.0625; dF4 = 1 - 0.75^4 = 0.68359375; Ne = 0.7314
#   sum of a = 8.25 -> coancestry 0.2578125 exactly: a tie, F12.6 keeps the even 0.257812
#   fg = 1 / 0.515625 = 1.939; founders 1: 9/16, 3: 4/16, 2's dam: 3/16 -> fe = 256/106 = 2.415
#   ages: 2 (F): sire 1; 4 (M): sire 3, dam 2 -> total 2
normal("parent_coded_after_offspring", "genea.dat", [
    coded(1, 0, 0, 2010, "1", "M", "ES000000011"),
    coded(2, 1, 3, 2011, "1", "F", "ES000000012"),
    coded(3, 0, 0, 2010, "1", "F", "ES000000013"),
    coded(4, 1, 2, 2013, "1", "M", "ES000000014")],
    summary(["           4", "           4", "      0.7500", "      0.2500", "      0.4375",
             "    0.062500", "    0.683594", "        0.73", "    0.257812", "        1.94",
             "           3", "        2.42", "        2.00"]),
    ["   2010         2    0.0000      0.0000" + ND,
     "   2011         1    0.0000      0.5000" + ND,
     "   2013         1    0.2500      1.2500    0.683594"],
    ["Padre-hijo         1        3.00", "Padre-hija         1        1.00",
     "Madre-hijo         1        2.00", "Madre-hija         0" + ND,
     "Total              3        2.00"])

# A small herd over seven years (worked out in tests/demografia/summary_test.cpp):
# R = 4, 6, 8 to 12 (n = 7); m 18/7, g 12/7, t 29/14, F 27/224, mean dF 0.1257607,
# Ne 3.9758, coancestry 2049/6272 = 0.3266901, fg 1.5305, 4 founders, fe 512/191 = 2.6806,
# interval 25/14. Years: 2019 mean F 3/32 = 0.09375, a tie kept even upward: 0.0938.
normal("small_herd", "genea.dat", [
    coded(1, 0, 0, 2015, "0", "M", "ES000100001"),
    coded(2, 0, 0, 2015, "0", "F", "ES000100002"),
    coded(3, 0, 0, 2016, "0", "F", "ES000100003"),
    coded(4, 1, 2, 2017, "1", "M", "ES000100004"),
    coded(5, 1, 3, 2017, "0", "F", "ES000100005"),
    coded(6, 1, 2, 2018, "1", "F", "ES000100006"),
    coded(7, 0, 5, 2018, "0", "M", "ES000100007"),
    coded(8, 4, 5, 2019, "1", "F", "ES000100008"),
    coded(9, 7, 6, 2019, "1", "M", "ES000100009"),
    coded(10, 4, 6, 2020, "1", "F", "ES000100010"),
    coded(11, 9, 8, 2020, "1", "M", "ES000100011"),
    coded(12, 11, 10, 2021, "1", "F", "ES000100012")],
    summary(["          12", "           7", "      2.5714", "      1.7143", "      2.0714",
             "    0.120536", "    0.125761", "        3.98", "    0.326690", "        1.53",
             "           4", "        2.68", "        1.79"]),
    ["   2015         2    0.0000      0.0000" + ND,
     "   2016         1    0.0000      0.0000" + ND,
     "   2017         2    0.0000      1.0000" + ND,
     "   2018         2    0.0000      1.0000" + ND,
     "   2019         2    0.0938      2.0000    0.093750",
     "   2020         2    0.2109      2.5000    0.169993",
     "   2021         1    0.2344      3.5000    0.101317"],
    ["Padre-hijo         3        1.33", "Padre-hija         4        2.25",
     "Madre-hijo         3        1.33", "Madre-hija         4        2.00",
     "Total             14        1.79"])

# No genea.dat: the banner, the message on the error stream, exit 16, nothing written.
case("missing_input", {}, BANNER + END, 16, {})

# A letter in the status column: fatal, and the demografia.res of an earlier run stays.
old = crlf([" informe anterior"])
bad = crlf([coded(1, 0, 0, 2010, "1", "M", "ES000000001"), coded(2, 1, 0, 2011, "X", "F", "ES000000002")])
case("field_error_keeps_old_report", {"genea.dat": bad, "demografia.res": old}, BANNER + END, 16,
     {"genea.dat": bad, "demografia.res": old})

# 5001 records: the last one (a son of 1 x 2 born 2001) is left out with a
# notice. 5000 active founders born 2000: coancestry 5000 x 1/2 / 5000^2 =
# 0.0001, fg = fe = 5000, no interval.
lines = [coded(i, 0, 0, 2000, "1", "M" if i % 2 else "F", "ES%09d" % i) for i in range(1, 5001)]
lines.append(coded(5001, 1, 2, 2001, "1", "M", "ES000005001"))
normal("more_than_5000_records", "genea.dat", lines,
       summary(["        5000", "        5000", "      0.0000", "      0.0000", "      0.0000",
                "    0.000000", ND, ND, "    0.000100", "     5000.00",
                "        5000", "     5000.00", ND]),
       ["   2000      5000    0.0000      0.0000" + ND],
       ["Padre-hijo         0" + ND, "Padre-hija         0" + ND, "Madre-hijo         0" + ND,
        "Madre-hija         0" + ND, "Total              0" + ND])
