# Writes the end-to-end cases of demografia (tests/cases/demografia/) with their
# expected files, spelled out line by line from the figures reckoned by hand
# from the definitions (the notes per case give the working); the chosen
# ancestors and the increase in coancestry of the larger cases come from the
# brute force in exact fractions of brute_force_check.py, checked against the
# hand working where it is given. demografia.html must be left in the folder;
# its bytes are checked by the page tests. Run it only to rewrite the cases
# after changing them here: python3 make_e2e_cases.py
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import brute_force_check as brute
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from e2e_case import write_case  # noqa: E402
from herd_lines import coded_line as coded, crlf, lf, tattoo  # noqa: E402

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
LABELS = ["Animales en la genealogía", "Animales de la población de referencia",
          "Generaciones máximas (media)", "Generaciones completas (media)",
          "Generaciones equivalentes (media)", "Consanguinidad media F",
          "Incremento individual de consanguinidad", "Tamaño efectivo realizado Ne",
          "Coascendencia media", "Equivalentes genómicos de fundadores fg",
          "Número de fundadores", "Número efectivo de fundadores fe",
          "Intervalo generacional medio (años)",
          "Número efectivo de antepasados fa", "Antepasados elegidos",
          "Antepasados que explican la mitad", "Relación fe/fa",
          "Incremento individual de coascendencia", "Tamaño efectivo por coascendencia Nec"]
ND = " no definido"
ANCESTOR_HEADING = " Ord  Tatuaje       Año  S           q           p   Acumulado"

def summary(values):
    assert len(values) == 19
    out = []
    for label, v in zip(LABELS, values):
        assert len(v) == 12, (label, v)
        out.append(label.ljust(45) + v)
    return out

def report(summ, years, paths, ancestors):
    lines = [" ANÁLISIS DEMOGRÁFICO DE LA POBLACIÓN", " " + "-" * 36, "  "] + summ
    lines += ["  ", " Año   Animales   F medio   Gen.equiv.      DeltaF"] + years
    lines += ["  ", " Vía               N   Intervalo"] + paths
    lines += ["  ", ANCESTOR_HEADING] + ancestors
    for l in years: assert len(l) == 51, l
    for l in paths: assert len(l) == 32, l
    for l in ancestors: assert len(l) in (62, 84), l
    return lines

def ancestor(order, tattoo, year, sex, q, p, cumulated, parent_of=None, offspring=None):
    """(I4,2X,A11,2X,I4,2X,A1,3F12.6,2X,A8,1X,A11); a real animal's row ends after the cumulated p."""
    line = "%4d  %-11s  %4d  %1s%12.6f%12.6f%12.6f" % (order, tattoo, year, sex, q, p, cumulated)
    return line + ("  %-8s %-11s" % (parent_of, offspring) if parent_of else "")

def phantom(order, slot, offspring, q, p, cumulated):
    return ancestor(order, "desconocido", 0, " ", q, p, cumulated, "padre de" if slot == "sire" else "madre de", offspring)

def f2(v): return ND if v is None else "%12.2f" % v
def f6(v): return ND if v is None else "%12.6f" % v
def i12(v): return ND if v is None else "%12d" % v

def new_figures(animals, fe):
    """The six new summary values and the ancestor rows of a herd given as
    (code, sire, dam, year, status, sex, tattoo) with codes = rows, from the
    brute force; a parent coded at or after its offspring is unknown."""
    ped = [None] + [(s if 0 < s < c else 0, d if 0 < d < c else 0, 1 if st == "1" else 0)
                    for c, s, d, y, st, sex, t in animals]
    fa, half, order = brute.ancestors(ped)
    dc, nec = brute.coancestry_increase(ped)
    rows, cumulated = [], 0
    for i, ((kind, row), q, p) in enumerate(order[:20]):
        cumulated += p
        c, s, d, y, st, sex, t = animals[row - 1]
        if kind == "animal":
            rows.append(ancestor(i + 1, t, y, sex, float(q), float(p), float(cumulated)))
        else:
            rows.append(phantom(i + 1, kind, t, float(q), float(p), float(cumulated)))
    return [f2(float(fa)), i12(len(order)), i12(half), f2(fe / float(fa)), f6(dc), f2(nec)], rows

def hand_checked(herd, fe, fa, chosen, half, mean_dc, rows):
    """new_figures(herd, fe), asserted equal to the figures worked by hand."""
    new, got = new_figures(herd, fe)
    assert new == [f2(fa), i12(chosen), i12(half), f2(fe / fa), f6(mean_dc), f2(1 / (2 * mean_dc))], new
    assert got == rows, got
    return new, got

def case(name, inputs, stdout_lines, status, files, unchecked=()):
    write_case(ROOT, name, inputs, b"\n", lf(stdout_lines), status, files, unchecked=unchecked)


def normal(name, dat_name, dat_lines, summ, years, paths, ancestors):
    dat = crlf(dat_lines)
    n = len(dat_lines)
    screen = BANNER + [" Número de animales =  %d" % n] + summ + END
    case(name, {dat_name: dat}, screen, 0,
         {dat_name: dat, "demografia.res": crlf(report(summ, years, paths, ancestors))}, ["demografia.html"])

NO_PATHWAY = ["Padre-hijo         0" + ND, "Padre-hija         0" + ND, "Madre-hijo         0" + ND,
              "Madre-hija         0" + ND, "Total              0" + ND]

# Empty genea.dat: no animal, every mean undefined, no ancestor chosen, the
# tables have no year row, five pathway rows without ages and no ancestor row.
normal("empty_file", "genea.dat", [],
       summary(["           0", "           0"] + [ND] * 8 + ["           0", ND, ND] +
               [ND, "           0", ND, ND, ND, ND]),
       [], NO_PATHWAY, [])

# No active animal (status 0, one status 2): R is all six animals.
#   1, 2 founders 2010; 3 M, 4 F full sibs 2012; 5 F = 3 x 4, 2014, F = 1/4;
#   6 sex blank, status 2, 2015, sire 3 only.
#   m 0 0 1 1 2 2 -> 1; g 0 0 1 1 2 0 -> 4/6; t 0 0 1 1 2 1 -> 5/6
#   F mean 0.25/6 = 0.0416667; dF only for 5 (t = 2): 0.25; Ne = 2
#   sum of a over R x R = 19.5; coancestry 19.5 / 2 / 36 = 0.2708333; fg = 36 / 19.5 = 1.846
#   founders 1 and 2 with 11/24 each, the dam of 6 with 2/24: fe = 576 / 246 = 2.341
#   ages: 3: 2, 2; 4: 2, 2; 5: 2, 2; 6 (no sex): 3 -> total 15/7 = 2.142857
#   ancestors: 1 and 2 tie at 11/24 (1 first); then b(3) = b(4) = 1, and the
#   dam of 6 is left with 2/24: fa = fe, 3 chosen, two explain half.
#   coancestry increase over 14 pairs (1 x 2 has g = 0): (C, g) =
#   1|2 x 3|4 (1/4, 1/2) four times; 1|2 x 5, 3 x 4, 3 x 6 (1/4, 1) four times;
#   1|2 x 6 (1/8, 1/2) twice; 4 x 6 (1/8, 1); 3|4 x 5 (3/8, 3/2) twice; 5 x 6 (3/16, 3/2).
herd = [(1, 0, 0, 2010, "0", "M", "ES000000001"), (2, 0, 0, 2010, "0", "F", "ES000000002"),
        (3, 1, 2, 2012, "0", "M", "ES000000003"), (4, 1, 2, 2012, "0", "F", "ES000000004"),
        (5, 3, 4, 2014, "0", "F", "ES000000005"), (6, 3, 0, 2015, "2", " ", "ES000000006")]
dc = lambda c, g: 1 - (1 - c) ** (1 / g)
mean_dc = (4 * dc(.25, .5) + 4 * dc(.25, 1) + 2 * dc(.125, .5) + dc(.125, 1) + 2 * dc(.375, 1.5) + dc(3 / 16, 1.5)) / 14
new, rows = hand_checked(herd, 576 / 246, 576 / 246, 3, 2, mean_dc, [
    ancestor(1, "ES000000001", 2010, "M", 11 / 24, 11 / 24, 11 / 24),
    ancestor(2, "ES000000002", 2010, "F", 11 / 24, 11 / 24, 22 / 24),
    phantom(3, "dam", "ES000000006", 2 / 24, 2 / 24, 1.0)])
normal("no_active_animal", "GENEA.DAT", [coded(*a) for a in herd],
    summary(["           6", "           6", "      1.0000", "      0.6667", "      0.8333",
             "    0.041667", "    0.250000", "        2.00", "    0.270833", "        1.85",
             "           3", "        2.34", "        2.14"] + new),
    ["   2010         2    0.0000      0.0000" + ND,
     "   2012         2    0.0000      1.0000" + ND,
     "   2014         1    0.2500      2.0000    0.250000",
     "   2015         1    0.0000      1.0000" + ND],
    ["Padre-hijo         1        2.00", "Padre-hija         2        2.00",
     "Madre-hijo         1        2.00", "Madre-hija         2        2.00",
     "Total              7        2.14"], rows)

# A parent coded after its offspring: 2's dam is code 3, the next line, so it
# counts as unknown. As seen: 1 (founder), 2 = 1 x ?, 3 (founder), 4 = 1 x 2.
#   m 0 1 0 2 -> 0.75; g 0 0 0 1 -> 0.25; t 0 0.5 0 1.25 -> 0.4375
#   F4 = a(1,2) / 2 = 0.25 -> mean 0.0625; dF4 = 1 - 0.75^4 = 0.68359375; Ne = 0.7314
#   sum of a = 8.25 -> coancestry 0.2578125 exactly: a tie, F12.6 keeps the even 0.257812
#   fg = 1 / 0.515625 = 1.939; founders 1: 9/16, 3: 4/16, 2's dam: 3/16 -> fe = 256/106 = 2.415
#   ages: 2 (F): sire 1; 4 (M): sire 3, dam 2 -> total 2
#   ancestors: 1 (9/16); then b(2) = 1/2 leaves 2 with 1/16, below 3 (4/16)
#   and the dam of 2 (3/16): fa = fe, 3 chosen, 1 explains half.
#   coancestry increase over 5 pairs (1 x 3 has g = 0): (C, g) = 1 x 2 (1/4, 1/4),
#   1 x 4 (3/8, 5/8), 2 x 3 (0, 1/4), 2 x 4 (3/8, 7/8), 3 x 4 (0, 5/8)
herd = [(1, 0, 0, 2010, "1", "M", "ES000000011"), (2, 1, 3, 2011, "1", "F", "ES000000012"),
        (3, 0, 0, 2010, "1", "F", "ES000000013"), (4, 1, 2, 2013, "1", "M", "ES000000014")]
mean_dc = (dc(.25, .25) + dc(.375, .625) + dc(.375, .875)) / 5
new, rows = hand_checked(herd, 256 / 106, 256 / 106, 3, 1, mean_dc, [
    ancestor(1, "ES000000011", 2010, "M", 9 / 16, 9 / 16, 9 / 16),
    ancestor(2, "ES000000013", 2010, "F", 4 / 16, 4 / 16, 13 / 16),
    phantom(3, "dam", "ES000000012", 3 / 16, 3 / 16, 1.0)])
normal("parent_coded_after_offspring", "genea.dat", [coded(*a) for a in herd],
    summary(["           4", "           4", "      0.7500", "      0.2500", "      0.4375",
             "    0.062500", "    0.683594", "        0.73", "    0.257812", "        1.94",
             "           3", "        2.42", "        2.00"] + new),
    ["   2010         2    0.0000      0.0000" + ND,
     "   2011         1    0.0000      0.5000" + ND,
     "   2013         1    0.2500      1.2500    0.683594"],
    ["Padre-hijo         1        3.00", "Padre-hija         1        1.00",
     "Madre-hijo         1        2.00", "Madre-hija         0" + ND,
     "Total              3        2.00"], rows)

# A small herd over seven years (worked out in tests/demografia/summary_test.cpp):
# R = 4, 6, 8 to 12 (n = 7); m 18/7, g 12/7, t 29/14, F 27/224, mean dF 0.1257607,
# Ne 3.9758, coancestry 2049/6272 = 0.3266901, fg 1.5305, 4 founders, fe 512/191 = 2.6806,
# interval 25/14. Years: 2019 mean F 3/32 = 0.09375, a tie kept even upward: 0.0938.
# Ancestors and the increase in coancestry from the brute force.
herd = [(1, 0, 0, 2015, "0", "M", "ES000100001"), (2, 0, 0, 2015, "0", "F", "ES000100002"),
        (3, 0, 0, 2016, "0", "F", "ES000100003"), (4, 1, 2, 2017, "1", "M", "ES000100004"),
        (5, 1, 3, 2017, "0", "F", "ES000100005"), (6, 1, 2, 2018, "1", "F", "ES000100006"),
        (7, 0, 5, 2018, "0", "M", "ES000100007"), (8, 4, 5, 2019, "1", "F", "ES000100008"),
        (9, 7, 6, 2019, "1", "M", "ES000100009"), (10, 4, 6, 2020, "1", "F", "ES000100010"),
        (11, 9, 8, 2020, "1", "M", "ES000100011"), (12, 11, 10, 2021, "1", "F", "ES000100012")]
new, rows = new_figures(herd, 512 / 191)
normal("small_herd", "genea.dat", [coded(*a) for a in herd],
    summary(["          12", "           7", "      2.5714", "      1.7143", "      2.0714",
             "    0.120536", "    0.125761", "        3.98", "    0.326690", "        1.53",
             "           4", "        2.68", "        1.79"] + new),
    ["   2015         2    0.0000      0.0000" + ND,
     "   2016         1    0.0000      0.0000" + ND,
     "   2017         2    0.0000      1.0000" + ND,
     "   2018         2    0.0000      1.0000" + ND,
     "   2019         2    0.0938      2.0000    0.093750",
     "   2020         2    0.2109      2.5000    0.169993",
     "   2021         1    0.2344      3.5000    0.101317"],
    ["Padre-hijo         3        1.33", "Padre-hija         4        2.25",
     "Madre-hijo         3        1.33", "Madre-hija         4        2.00",
     "Total             14        1.79"], rows)

# No genea.dat: the banner, the message on the error stream, exit 16, nothing written.
case("missing_input", {}, BANNER + END, 16, {})

# A letter in the status column: fatal, and the demografia.res and
# demografia.html of an earlier run stay.
old = crlf([" informe anterior"])
old_page = b"<!DOCTYPE html>\r\n<p>p\xc3\xa1gina anterior</p>\r\n"
bad = crlf([coded(1, 0, 0, 2010, "1", "M", "ES000000001"), coded(2, 1, 0, 2011, "X", "F", "ES000000002")])
case("field_error_keeps_old_report", {"genea.dat": bad, "demografia.res": old, "demografia.html": old_page},
     BANNER + END, 16, {"genea.dat": bad, "demografia.res": old, "demografia.html": old_page})

# 5001 records, the whole file read: 5000 active founders born 2000 and a
# son of 1 x 2 born 2001. Mean generations 1/5001; coancestry
# (5000/2 + 1/2 + 4/4) / 5001^2, fg = 1/(2c) = 5001^2/5003 = 4999.00; p of
# 1 and 2 is 1.5/5001, of every other founder 1/5001, so fe = fa =
# 5001^2 / (2 x 2.25 + 4998) = 4999.50; one sire-son and one dam-son
# pathway of one year.
lines = [coded(i, 0, 0, 2000, "1", "M" if i % 2 else "F", "ES%09d" % i) for i in range(1, 5001)]
lines.append(coded(5001, 1, 2, 2001, "1", "M", "ES000005001"))
share = [1.5 / 5001 if i <= 2 else 1 / 5001 for i in range(1, 21)]
normal("more_than_5000_records", "genea.dat", lines,
       summary(["        5001", "        5001", "      0.0002", "      0.0002", "      0.0002",
                "    0.000000", ND, ND, "    0.000100", "     4999.00",
                "        5000", "     4999.50", "        1.00",
                "     4999.50", "        5000", "        2500", "        1.00", "    0.000175", "     2857.14"]),
       ["   2000      5000    0.0000      0.0000" + ND, "   2001         1    0.0000      1.0000" + ND],
       ["Padre-hijo         1        1.00", "Padre-hija         0" + ND, "Madre-hijo         1        1.00",
        "Madre-hija         0" + ND, "Total              2        1.00"],
       [ancestor(i, "ES%09d" % i, 2000, "M" if i % 2 else "F", share[i - 1], share[i - 1], sum(share[:i]))
        for i in range(1, 21)])

# One sire line 1079 generations deep (2159 animals, no birth years): boar 1,
# then in each generation a founder sow and her son by the last boar; only
# the last son is active. Halving a weight 1075 times underflows to 0, and the
# program once crashed on it. t = 2 - 2^-1078 -> 2.0000; F = 0, dF = 0, no Ne;
# coancestry of one non-inbred animal 1/2, fg = 1; founders: the 1079 sows and
# boar 1 (R descends from all of them, however small the share);
# fe = 1 / sum over g of 4^-g = 3. Ancestors: the last son's sire 2157 and
# dam 2158, 1/2 each (the sire first, the lower row); then nothing is left to
# the line behind them: fa = 2, fe/fa = 1.5. One animal: no pair, no Nec.
lines = [coded(1, 0, 0, 0, "0", "M", "ES%09d" % 1)]
for g in range(1, 1080):
    sow, son = 2 * g, 2 * g + 1
    lines.append(coded(sow, 0, 0, 0, "0", "F", "ES%09d" % sow))
    lines.append(coded(son, son - 2, sow, 0, "1" if g == 1079 else "0", "M", "ES%09d" % son))
normal("deep_sire_line", "genea.dat", lines,
       summary(["        2159", "           1", "   1079.0000", "      1.0000", "      2.0000",
                "    0.000000", "    0.000000", ND, "    0.500000", "        1.00",
                "        1080", "        3.00", ND,
                "        2.00", "           2", "           1", "        1.50", ND, ND]),
       [], NO_PATHWAY,
       [ancestor(1, "ES000002157", 0, "M", 0.5, 0.5, 0.5), ancestor(2, "ES000002158", 0, "F", 0.5, 0.5, 1.0)])
