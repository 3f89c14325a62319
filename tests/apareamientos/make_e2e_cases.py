# Writes the end-to-end cases of apareamientos (tests/cases/apareamientos/) from
# hand-worked expectations: every screen line and genea.res line is spelled out
# here from the program's texts, and every coefficient is worked out with exact
# fractions by the tabular method and checked against the values worked by hand
# (the asserts). Run it again after changing a case:
#   python3 tests/apareamientos/make_e2e_cases.py
import os, struct, sys
from decimal import Decimal, ROUND_HALF_EVEN
from fractions import Fraction as Fr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from e2e_case import write_case as write_case_folder
from herd_lines import coded_line, crlf, lf

ROOT = os.path.join(HERE, '..', 'cases', 'apareamientos')

def f32(x):
    return struct.unpack('f', struct.pack('f', float(x)))[0]

def Ffield(x, w, d):
    x = f32(x)
    q = Decimal(x).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_EVEN)
    s = format(q, 'f')
    if s.startswith('-') and q == 0: s = s[1:]
    return s.rjust(w)

def A(text, w):
    return text.rjust(w) if w >= len(text) else text[:w]

def free(*vals):
    # vals: ('t', text) or ('i', int)
    line = ' '
    last_num = False
    for kind, v in vals:
        if kind == 't':
            line += v
            last_num = False
        else:
            if not last_num and line != ' ':
                line += ' '
            elif not last_num and line == ' ':
                pass
            line += str(v) + ' '
            last_num = True
    if last_num: line = line[:-1]
    return line

def ft(text): return ' ' + text

BANNER = ["************************************",
 "*  CONTROL GENEALOGICO CERDALINA   *",
 "*                                  *",
 "*     ANALISIS APAREAMIENTOS       *",
 "*    ------------------------      *",
 "*     (Maximo 5.000 animales)      *",
 "************************************",
 "             [QUIRVALDOSA (DRUX,98)]",
 "                     (revisado-2010)"]
SEP = ':' * 52
MENU = [" OPCIONES:", " ", " (.) Coeficientes de consanguinidad: ", "      1 - Animales activos",
 "      2 - Todos los animales", "      3 - Medios por a\xf1o de nacimiento", " ",
 " (.) Coeficientes de parentesco: ", "      4 - De un animal con el resto activos",
 "      5 - Entre dos animales", " ", " (.) Seleccion de apareamientos:",
 "      6 - Evaluacion apareamientos (segun parentesco)", "      7 - Apareamientos recomendados", " ",
 " (.) Carta genealogica: ", "      8 - De un animal", " ", " 9 - SALIR  ", " ", SEP, " "]

def banner(): return [ft(t) for t in BANNER]
def prologue(n):
    return banner() + [ft(SEP), ' Numero de animales =  %d' % n, ft("Calculando.........................."),
                       ft(' '), ft(SEP), ft(' '), ft(' ')]
def menu(): return [ft(t) for t in MENU] + [ft("  OPCION ?? ")]
def chosen(): return [ft(' '), ft(SEP)]
def closing(): return [ft("******************* "), ft("FIN "), ft("******************* ")] + end()
def end(): return ["Program Completed", "Press Enter to Continue."]
def mode_q(): return [ft(' '), ft("Identificar animales por crotal (0) o tatuaje(1) ?")]
def prompt(k=None): return [ft("Animal ? (0=salir)" if k is None else "Animal %d ? (0=salir)" % k)]
LEN6 = ft("Crotal debe tener 6 caracteres!! Prueba de nuevo.")
LEN11 = ft("Ha de tener 11 caracteres!! Prueba de nuevo.")
AMBIG = ft("Crotales repetidos. Hacer consulta por tatuaje")
def unknown(field, k=None):
    return [ft(field), ft("Animal inexistente!! Prueba de nuevo." if k is None else "Animal %d inexistente!! Prueba de nuevo." % k)]

def dat_line(code, sire, dam, year, status, sex, tattoo):
    return coded_line(code, sire, dam, year, status, sex, tattoo.rjust(11))

def write_case(name, dat_name, dat_lines, stdin, stdout_lines, res_lines, status=0, res_exists=True, raw_dat=None):
    inputs, files = {}, {}
    if dat_name:
        inputs[dat_name] = files[dat_name] = raw_dat if raw_dat is not None else crlf(dat_lines, 'latin-1')
    if res_exists:
        files['genea.res'] = crlf(res_lines, 'latin-1')
    write_case_folder(ROOT, name, inputs, stdin.encode('latin-1'), lf(stdout_lines, 'latin-1'), status, files)

def tabular(animals):
    # animals: list of (sire_row, dam_row), rows from 1, parents earlier
    n = len(animals)
    a = [[Fr(0)] * (n + 1) for _ in range(n + 1)]
    for i in range(1, n + 1):
        s, d = animals[i - 1]
        a[i][i] = 1 if s == 0 or d == 0 else 1 + a[s][d] / 2
        for j in range(i + 1, n + 1):
            sj, dj = animals[j - 1]
            v = ((a[i][sj] if sj else 0) + (a[i][dj] if dj else 0)) / 2
            a[i][j] = a[j][i] = Fr(v)
    return a

# P1: code, sire, dam, year, status, sex, tattoo
P1 = [
 (1, 0, 0, 2000, '1', 'M', 'ES000000101'),
 (2, 0, 0, 2000, '1', 'F', 'ES000000102'),
 (3, 0, 0, 2001, '1', 'M', 'ES000000103'),
 (4, 0, 0, 2001, '1', 'F', 'ES000000104'),
 (5, 1, 2, 2003, '1', 'M', 'ES000000105'),
 (6, 1, 2, 2003, '1', 'F', 'ES000000106'),
 (7, 3, 4, 2003, '1', 'M', 'ES000000107'),
 (8, 3, 4, 2004, '1', 'F', 'ES000000108'),
 (9, 5, 8, 2006, '1', 'F', 'ES000000109'),
 (10, 7, 6, 2007, '1', 'M', 'ES000000110'),
 (11, 5, 6, 2007, '1', 'M', 'FR000000105'),
 (12, 0, 6, 2007, '0', 'F', 'ES000000112'),
 (13, 0, 0, 0, '1', 'm', 'ES000000113'),
 (14, 9, 10, 2009, '1', 'F', 'ES000000114'),
]
P1_DAT = [dat_line(*r) for r in P1]
a1 = tabular([(r[1], r[2]) for r in P1])
# hand-worked values
assert a1[9][14] == Fr(5, 8) and a1[14][14] == Fr(9, 8) and a1[11][11] == Fr(5, 4)
assert a1[12][14] == Fr(3, 16) and a1[9][11] == Fr(3, 8) and a1[5][11] == Fr(3, 4)
T1 = {r[0]: r[6] for r in P1}

def inb_row(r, a):
    return '   ' + r[6] + Ffield(a[r[0]][r[0]] - 1, 8, 4) + '   ' + r[5]

OPT1_HEAD = [ft("Coeficiente de consanguinidad animales activos"), ft('-' * 46), ft(" Ani           F        Sexo")]
OPT2_HEAD = [ft("Coeficiente de consanguinidad de toda la poblaci\xf3n"), ft('-' * 50), ft(" Ani           F        Sexo")]
OPT3_HEAD = [ft("Coeficiente consanguinidad medio por a\xf1o nacimiento"), ft('-' * 51), ft("Ano       F medio  ")]
OPT4_HEAD = [ft("Coeficiente de parentesco con animales activos"), ft('-' * 46)]
OPT5_HEAD = [ft("Coeficiente de parentesco entre 2 animales"), ft('-' * 42)]
OPT8_HEAD = [ft(' '), ft('-' * 17), ft("Carta genealogica"), ft('-' * 17)]

# --- quit at the first menu
write_case('quit_at_first_menu', 'genea.dat', P1_DAT, '9\n', prologue(14) + menu() + closing(), [])

# --- options 1, 2, 3; a lone comma, 0 and 12 carry out nothing or repeat
opt1 = OPT1_HEAD + [inb_row(r, a1) for r in P1 if r[4] == '1']
opt2 = OPT2_HEAD + [inb_row(r, a1) for r in P1]
assert opt1[-1] == '   ES000000114  0.1250   F' and opt2[-3] == '   ES000000112  0.0000   F'
years = [(2000, 0), (2001, 0), (2003, 0), (2004, 0), (2006, 0), (2007, Fr(1, 12)), (2009, Fr(1, 8))]
opt3 = OPT3_HEAD + ['   %4d   %s' % (y, Ffield(m, 8, 4)) for y, m in years]
assert opt3[-2] == '   2007     0.0833'
stdin = ',\n1\n2\n3\n0\n12\n,\n3\n,\n9\n'
out = prologue(14) + menu() + chosen()           # ',' at the first prompt: 0
out += menu() + chosen() + menu() + chosen() + menu() + chosen()   # 1 2 3
out += menu() + chosen() + menu() + chosen() + menu() + chosen()   # 0 12 ,(12)
out += menu() + chosen() + menu() + chosen()     # 3 ,(3)
out += menu() + closing()
write_case('inbreeding_reports', 'genea.dat', P1_DAT, stdin, out, opt1 + opt2 + opt3 + opt3 + opt3)

# --- option 4 by crotal: mode repeated, wrong length, unknown, ambiguous, then found (7 characters typed)
def rel_rows(k, leave_out):
    rows = []
    for r in P1:
        if r[4] != '1' or leave_out(r): continue
        rows.append('   ' + r[6] + Ffield(a1[k][r[0]] / 2, 8, 4))
    return rows
stdin = '4\n5\n0\n12345\n,\n999999\n0\n000105\n0\n0001099\n9\n'
out = prologue(14) + menu() + chosen()
out += mode_q() + mode_q() + prompt() + [LEN6]
out += mode_q() + prompt() + unknown('999999')
out += mode_q() + prompt() + [AMBIG]
out += mode_q() + prompt()
out += menu() + closing()
res = list(OPT4_HEAD)
res += [ft("Crotal        Tatuaje"), ' 000105    ES000000105', ft("Crotal        Tatuaje"), ' 000105    FR000000105', AMBIG]
res += [ft("Crotal        Tatuaje"), ' 000109    ES000000109']
rows = rel_rows(9, lambda r: r[6][5:] == '000109')
assert rows[0] == '   ES000000101  0.1250' and rows[-1] == '   ES000000114  0.3125' and len(rows) == 12
write_case('relationships_by_crotal', 'genea.dat', P1_DAT, stdin, out, res + rows)

# --- option 4 by tattoo: wrong length, unknown (its lines stay), an inactive animal; then 0 ends the run
stdin = '4\n1\nES00000010\n1\nES000000199\n,\nES000000112\n4\n1\n0\n'
out = prologue(14) + menu() + chosen()
out += mode_q() + prompt() + [LEN11]
out += mode_q() + prompt() + unknown('ES000000199')
out += mode_q() + prompt()
out += menu() + chosen() + mode_q() + prompt() + closing()
res = OPT4_HEAD + [ft("Animal ="), 'ES000000199', ft("Animal ="), 'ES000000112', ft("Ani    fxy")]
rows = rel_rows(12, lambda r: r[6] == 'ES000000112')
assert '   ES000000114  0.0938' in rows and len(rows) == 13
res += rows + OPT4_HEAD
write_case('relationships_by_tattoo', 'genea.dat', P1_DAT, stdin, out, res)

# --- option 5: every branch of the two-animal dialogue
def pair_lines(f1, f2, fxy):
    return [' ' * 11, A('Animales =', 11) + '   ' + A(f1, 11) + '   ' + A(f2, 11),
            A('Coef. parentestco= ', 20) + '   ' + Ffield(fxy, 12, 6)]
stdin = '5\n0\n00010\n000199\n000106\n\n000198\n000105\n0\n000106\n000106\n5\n1\nES000000105\nFR000000105\n9\n'
out = prologue(14) + menu() + chosen()
out += mode_q() + prompt(1) + [LEN6] + prompt(1) + unknown('000199', 1) + prompt(1)
out += [ft(' ')] + prompt(2) + [LEN6] + [ft(' ')] + prompt(2) + unknown('000198', 2)
out += [ft(' ')] + prompt(2) + [AMBIG]
out += mode_q() + prompt(1) + [ft(' ')] + prompt(2)
first = pair_lines('000106', '000106', a1[6][6] / 2)
assert first[1] == ' Animales =        000106        000106' and first[2].endswith('    0.500000')
out += first + menu() + chosen()
out += mode_q() + prompt(1) + [ft(' ')] + prompt(2)
second = pair_lines('ES000000105', 'FR000000105', a1[5][11] / 2)
assert second[2] == ' Coef. parentestco=        0.375000'
out += second + menu() + closing()
write_case('relationship_between_two', 'genea.dat', P1_DAT, stdin, out, OPT5_HEAD + first + OPT5_HEAD + second)

# --- P2: grades of option 6 and the recommended matings of option 7
P2 = [
 (1, 0, 0, 'M', '0'), (2, 0, 0, 'F', '0'), (3, 0, 0, 'M', '0'), (4, 0, 0, 'F', '0'),
 (5, 0, 0, 'M', '0'), (6, 0, 0, 'F', '0'), (7, 0, 0, 'M', '0'), (8, 0, 0, 'F', '0'),
 (9, 0, 0, 'M', '0'), (10, 0, 0, 'F', '0'), (11, 0, 0, 'M', '0'), (12, 0, 0, 'F', '0'),
 (13, 1, 2, 'M', '1'), (14, 1, 2, 'F', '1'), (15, 1, 4, 'F', '0'), (16, 3, 6, 'M', '2'),
 (17, 5, 8, 'F', '0'), (18, 7, 10, 'M', ' '), (19, 9, 12, 'F', '0'), (20, 13, 17, 'f', '1'),
 (21, 13, 17, 'M', '1'), (22, 16, 14, 'F', '1'), (23, 18, 15, 'F', '1'), (24, 18, 19, 'F', '1'),
 (25, 16, 19, 'F', '0'), (26, 21, 19, 'M', '1'), (27, 26, 0, 'M', '1'),
]
P2_DAT = [dat_line(c, s, d, 2000 + c // 4, st, sex, 'PP%09d' % c) for c, s, d, sex, st in P2]
a2 = tabular([(r[1], r[2]) for r in P2])
females, males = [14, 22, 23, 24], [13, 21, 26, 27]
hand = {(14, 13): Fr(1, 2), (14, 21): Fr(1, 4), (14, 26): Fr(1, 8), (14, 27): Fr(1, 16),
        (22, 13): Fr(1, 4), (22, 21): Fr(1, 8), (22, 26): Fr(1, 16), (22, 27): Fr(1, 32),
        (23, 13): Fr(1, 8), (23, 21): Fr(1, 16), (23, 26): Fr(1, 32), (23, 27): Fr(1, 64),
        (24, 13): 0, (24, 21): 0, (24, 26): Fr(1, 4), (24, 27): Fr(1, 8)}
for (f, m), v in hand.items(): assert a2[f][m] == v, (f, m)
GRADE = {Fr(1, 2): "     ---   ", Fr(1, 4): "     --    ", Fr(1, 8): "     -     ", Fr(1, 16): "     +     ",
         Fr(1, 32): "     ++    ", Fr(1, 64): "     ++    ", 0: "     +++   "}
opt6 = [ft(t) for t in ["Evaluacion apareamientos", "-" * 24, "Se tiene en cuenta el parentesco de acuerdo a la ",
        "   genealogia disponible. ", " Nota:",
        "     --- NUNCA APAREAR    (Coef.parentesco>0.250)",
        "     --  NO APAREAR       (Coef.parentesco>0.125)",
        "     -   MEJOR NO APAREAR (Coef.parentesco>0.063)",
        "     +   POSIBLE APAREAR  (Coef.parentesco>0.031)",
        "     ++  APAREAR          (Coef.parentesco>0.016)",
        "     +++ RECOMENDADO APAREAR  (Coef.parentesco=0)", " ",
        "                     Macho                       fxy"]]
for f in females:
    opt6.append(ft("Hembra  ") + 'PP%09d' % f)
    for m in males:
        opt6.append(' ' * 20 + 'PP%09d' % m + GRADE[hand[(f, m)]] + Ffield(hand[(f, m)] / 2, 12, 6))
assert '                    PP000000027     ++        0.007812' in opt6
opt7 = [ft(t) for t in ["Apareamientos recomendados", "-" * 26, "Se requiere conocer la genealogia hasta abuelos",
        " y que el parentesco sea menor de 0.03125)", " ", "                     Macho         fxy"]]
listed = {14: [], 22: [(26, '0.031250')], 23: [(21, '0.031250'), (26, '0.015625')], 24: [(21, '0.000000')]}
for f in females:
    opt7 += [ft('_' * 48 + ' '), ft(' '), ft("Hembra  ") + 'PP%09d' % f]
    opt7 += [' ' * 20 + 'PP%09d' % m + v.rjust(12) for m, v in listed[f]]
out = prologue(27) + menu() + chosen() + menu() + chosen() + menu() + chosen() + menu() + closing()
write_case('mating_grades_and_recommendations', 'genea.dat', P2_DAT, '6\n7\n6\n9\n', out, opt6 + opt7 + opt6)

# --- option 8: pedigree charts
RULE = ft('_' * 52)
def chart(k, sex_text):
    r = P1[k - 1]
    a = a1
    def tat(row): return T1[row] if row else ' ' * 11
    s, d = r[1], r[2]
    ps, pd = (P1[s - 1][1], P1[s - 1][2]) if s else (0, 0)
    ms, md = (P1[d - 1][1], P1[d - 1][2]) if d else (0, 0)
    others = [x for x in P1 if x[4] == '1' and x[6] != r[6]]
    mean = sum(Fr(a[k][x[0]]) / 2 for x in others) / len(others) if others else 0
    return [RULE, ft(' '), ft('ANIMAL ') + r[6][5:], ft('TATUAJE ') + r[6],
            free(('t', '                    Nacimiento '), ('i', r[3]), ('t', '   Sexo '), ('t', sex_text)),
            RULE, ft(' '),
            A("Coeficiente consanguinidad =   ", 32) + Ffield(a[k][k] - 1, 8, 5), ft(' '),
            A("Coeficiente parentesco medio = ", 32) + Ffield(mean, 8, 5),
            ft("   (con poblacion activa) "), ft(' '), RULE, ft(' '), ft(' '), ft(' GENEALOGIA'),
            ft("                         Abuelo paterno =") + tat(ps),
            ft("             Padre =") + tat(s),
            ft("                         Abuela paterna =") + tat(pd),
            ft("Animal =") + r[6],
            ft("                         Abuelo materno =") + tat(ms),
            ft("             Madre =") + tat(d),
            ft("                         Abuela materna =") + tat(md),
            ft(' '), ft(' '), RULE]
c14 = chart(14, 'HEMBRA     ')
assert c14[4] == '                     Nacimiento  2009    Sexo HEMBRA     '
assert c14[7] == ' Coeficiente consanguinidad =    0.12500' and c14[9].endswith(' 0.17188')
assert c14[16].endswith('=ES000000105') and c14[22].endswith('=ES000000106')
c12 = chart(12, 'HEMBRA     ')
assert c12[17] == '              Padre =' + ' ' * 11 and c12[9].endswith(' 0.08413')
c13 = chart(13, ' ' * 11)
assert c13[4] == '                     Nacimiento  0    Sexo ' + ' ' * 11 and c13[9].endswith(' 0.00000')
stdin = '8\n0\n000199\n000105\n1\nES000000114\n8\n,\nES000000112\n8\n0\n000113\n9\n'
out = prologue(14) + menu() + chosen()
out += mode_q() + prompt() + unknown('000199') + prompt() + [AMBIG] + mode_q() + prompt() + c14
out += menu() + chosen() + mode_q() + prompt() + c12
out += menu() + chosen() + mode_q() + prompt() + c13
out += menu() + closing()
write_case('pedigree_charts', 'genea.dat', P1_DAT, stdin, out, OPT8_HEAD + c14 + OPT8_HEAD + c12 + OPT8_HEAD + c13)

# --- 0 at the chart prompt ends the run; a blank before it, or two zeros, fail the length check
stdin = '8\n1\n 0\n00\n0\n'
out = prologue(14) + menu() + chosen() + mode_q() + prompt() + [LEN11] + prompt() + [LEN11] + prompt() + closing()
write_case('zero_ends_the_run_at_the_chart_prompt', 'genea.dat', P1_DAT, stdin, out, OPT8_HEAD)

# --- codes that skip numbers, in a file named in other letter case
P3 = [(1, 0, 0, 2000, '1', 'M', 'SK000000001'), (2, 0, 0, 2000, '1', 'F', 'SK000000002'),
      (4, 1, 2, 2002, '1', 'M', 'SK000000004'), (5, 1, 3, 2002, '1', 'F', 'SK000000005'),
      (7, 4, 5, 2004, '1', 'F', 'SK000000007'), (8, 7, 9, 2005, '1', 'M', 'SK000000008')]
rows3 = [(0, 0), (0, 0), (1, 2), (1, 0), (3, 4), (5, 0)]   # parents as rows, worked out by hand
a3 = tabular(rows3)
assert a3[5][5] == Fr(9, 8) and a3[6][5] == Fr(9, 16) and a3[5][3] == Fr(5, 8)
opt2 = OPT2_HEAD + ['   ' + r[6] + Ffield(a3[i + 1][i + 1] - 1, 8, 4) + '   ' + r[5] for i, r in enumerate(P3)]
assert opt2[-2] == '   SK000000007  0.1250   F'
mean6 = sum(a3[6][j] / 2 for j in range(1, 6)) / 5
assert mean6 == Fr(5, 32)
c8 = [RULE, ft(' '), ft('ANIMAL 000008'), ft('TATUAJE SK000000008'),
      ' ' * 21 + 'Nacimiento  2005    Sexo MACHO      ', RULE, ft(' '),
      ' Coeficiente consanguinidad =    0.00000', ft(' '), ' Coeficiente parentesco medio =  0.15625',
      ft("   (con poblacion activa) "), ft(' '), RULE, ft(' '), ft(' '), ft(' GENEALOGIA'),
      ft("                         Abuelo paterno =SK000000004"),
      ft("             Padre =SK000000007"),
      ft("                         Abuela paterna =SK000000005"),
      ft("Animal =SK000000008"),
      ft("                         Abuelo materno =") + ' ' * 11,
      ft("             Madre =") + ' ' * 11,
      ft("                         Abuela materna =") + ' ' * 11,
      ft(' '), ft(' '), RULE]
pair = pair_lines('SK000000007', 'SK000000004', a3[5][3] / 2)
assert pair[2].endswith('0.312500')
stdin = '2\n8\n1\nSK000000008\n5\n1\nSK000000007\nSK000000004\n9\n'
out = prologue(6) + menu() + chosen() + menu() + chosen() + mode_q() + prompt() + c8
out += menu() + chosen() + mode_q() + prompt(1) + [ft(' ')] + prompt(2) + pair + menu() + closing()
write_case('codes_skipping_numbers', 'Genea.Dat', [dat_line(*r) for r in P3], stdin, out,
           opt2 + OPT8_HEAD + c8 + OPT5_HEAD + pair)

# --- an empty pedigree: every option works on no animals
stdin = '1\n3\n6\n7\n4\n1\nES000000001\n0\n0\n'
out = prologue(0) + menu() + chosen() + menu() + chosen() + menu() + chosen() + menu() + chosen()
out += menu() + chosen() + mode_q() + prompt() + unknown('ES000000001') + mode_q() + prompt() + closing()
res = OPT1_HEAD + OPT3_HEAD + opt6[:13] + opt7[:6] + OPT4_HEAD + [ft("Animal ="), 'ES000000001']
write_case('empty_pedigree', 'genea.dat', [], stdin, out, res)

# --- fatal errors: exit status 16, what was written stays
write_case('missing_pedigree', None, None, '9\n', banner() + end(), [], status=16, res_exists=False)
bad = list(P1_DAT)
bad[3] = bad[3][:26] + 'A' + bad[3][27:]
write_case('letter_in_status_column', 'genea.dat', bad, '9\n', banner() + end(), [], status=16, res_exists=False)
opt1 = OPT1_HEAD + [inb_row(r, a1) for r in P1 if r[4] == '1']
write_case('end_of_input_at_the_menu', 'genea.dat', P1_DAT, '1\n',
           prologue(14) + menu() + chosen() + menu() + end(), opt1, status=16)
write_case('end_of_input_at_the_mode_question', 'genea.dat', P1_DAT, '4\n\n\n',
           prologue(14) + menu() + chosen() + mode_q() + end(), OPT4_HEAD, status=16)
write_case('end_of_input_at_an_animal_prompt', 'genea.dat', P1_DAT, '5\n1\n',
           prologue(14) + menu() + chosen() + mode_q() + prompt(1) + end(), OPT5_HEAD, status=16)
write_case('menu_reply_not_a_number', 'genea.dat', P1_DAT, '3\nabc\n',
           prologue(14) + menu() + chosen() + menu() + end(), opt3, status=16)
