#!/usr/bin/env python3
# Writes the end-to-end cases of evaluacion (tests/cases/evaluacion/). The herd
# of the main cases is small enough for an independent check: every EBV and
# every accuracy of evaluacion.csv is worked here in exact fractions from the
# mixed-model equations written out densely (A by the tabular method and
# inverted, C inverted by Gauss-Jordan passing over the fixed effects'
# dependent columns), and the case is kept only when the program's figures
# agree to the 6 decimals it writes. evaluacion.html carries the date of the
# evaluation, so the cases leave its bytes unchecked; the browser test looks
# at the page.
#
#   python3 make_e2e_cases.py BUILD_DIR     (rewrites the cases)
import csv as csv_format, os, shutil, subprocess, sys, tempfile
from fractions import Fraction as Q

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
from e2e_case import run_in_folder, write_case  # noqa: E402
from herd_lines import crlf  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', 'evaluacion')


def t(x): return x.ljust(11)


def genea_line(animal, sire, dam, born, status, sex):
    return f"{t(animal)}    {t(sire)}    {t(dam)}    {born}  {status}          {sex}"


def partos_line(crotal, tattoo, sire, weaned, status, extras=""):
    return crotal.ljust(15) + tattoo.ljust(15) + sire.ljust(15) + "RESERVADO".ljust(15) + "%5d" % weaned + \
        " " * 17 + status + extras


# The herd: genea.txt lists a daughter before her parents, names a parent
# that it lacks (VERRACO9), and partos.txt has a sow that genea.txt lacks
# (FORANEA) and records without the optional fields.
GENEA = [genea_line("NIETA01", "VERRACO2", "HIJA01", "01/09/2022", "1", "F"),
         genea_line("VERRACO1", "0", "0", "01/01/2018", "1", "M"),
         genea_line("CERDA01", "", "0", "02/02/2018", "0", "F"),
         genea_line("HIJA01", "VERRACO1", "CERDA01", "03/03/2020", "1", "F"),
         genea_line("HIJA02", "VERRACO1", "CERDA01", "04/03/2020", "1", "F"),
         genea_line("HIJA03", "VERRACO1", "CERDA02", "05/03/2020", "1", "F"),
         genea_line("CERDA02", "0", "0", "06/06/2018", "1", "F"),
         genea_line("HIJA04", "VERRACO9", "CERDA02", "07/03/2020", "1", "F"),
         genea_line("VERRACO2", "VERRACO1", "CERDA02", "01/01/2019", "1", "M")]
# (crotal, tattoo, sire, weaned x 100, status, extras)
PARTOS = [("100001", "CERDA01", "0", 1000, "0", " 10/01/2019 GRANJA1     1"),
          ("100002", "CERDA02", "0", 900, "1", " 20/03/2019 GRANJA1     1"),
          ("100001", "CERDA01", "0", 1100, "0", " 15/07/2019 GRANJA1     2"),
          ("100002", "CERDA02", "0", 950, "1", " 20/10/2019 GRANJA2     2"),
          ("100003", "HIJA01", "VERRACO1", 1200, "1", " 03/04/2021 GRANJA1     1"),
          ("100003", "HIJA01", "VERRACO1", 1150, "1", " 05/11/2021 GRANJA1     2"),
          ("100004", "HIJA02", "VERRACO1", 1050, "1", " 07/04/2021 GRANJA2     1"),
          ("100005", "HIJA03", "VERRACO1", 980, "1", " 07/05/2021 GRANJA2     1"),
          ("100008", "HIJA04", "0", 1020, "1", " 08/05/2021 GRANJA1     1"),
          ("100006", "FORANEA", "0", 870, "2", " 09/05/2021 GRANJA2     3"),
          ("100006", "FORANEA", "0", 910, "2", ""),
          ("100007", "NIETA01", "VERRACO2", 1010, "1", " 01/10/2023 GRANJA1     1"),
          ("100002", "CERDA02", "0", 1000, "1", " 12/01/2020 GRANJA2     7")]


def partos(rows): return [partos_line(*row) for row in rows]


def without_extras(rows): return [r[:5] + ("",) for r in rows]


# ---- the independent check ------------------------------------------------------------

def animals_and_rows():
    """Rows in any order where parents come first; the sow FORANEA added."""
    table = {}
    for line in GENEA:
        table[line[:11]] = (line[15:26], line[30:41])
    order, seen = [], set()

    def visit(a):
        if a in seen: return
        for p in table[a]:
            if p in table: visit(p)
        seen.add(a); order.append(a)
    for a in table: visit(a)
    parents = {a: tuple(p if p in table else None for p in table[a]) for a in table}
    order.append(t("FORANEA")); parents[t("FORANEA")] = (None, None)
    return order, parents


def relationship(order, parents):
    n = len(order); at = {a: i for i, a in enumerate(order)}
    A = [[Q(0)] * n for _ in range(n)]
    for i, a in enumerate(order):
        s, d = parents[a]
        for j in range(i):
            A[i][j] = A[j][i] = sum(Q(1, 2) * A[j][at[p]] for p in (s, d) if p)
        A[i][i] = 1 + (Q(1, 2) * A[at[s]][at[d]] if s and d else 0)
    return A


def inverse(M, passing_over_zero_pivots=False):
    n = len(M)
    W = [row[:] + [Q(int(i == j)) for j in range(n)] for i, row in enumerate(M)]
    skipped = []
    for c in range(n):
        p = next((r for r in range(c, n) if W[r][c] != 0 and r not in skipped), None)
        if p is None:
            if not passing_over_zero_pivots: raise ValueError("singular")
            skipped.append(c)
            continue
        W[c], W[p] = W[p], W[c]
        pivot = W[c][c]
        W[c] = [x / pivot for x in W[c]]
        for r in range(n):
            if r != c and W[r][c] != 0:
                f = W[r][c]
                W[r] = [x - f * y for x, y in zip(W[r], W[c])]
    G = [row[n:] for row in W]
    for c in skipped:  # a dependent column: its effect set to 0
        for k in range(n):
            G[c][k] = G[k][c] = Q(0)
    return G


def solve_by_hand(records, h2, c2):
    """EBV and accuracy by tattoo, records = (crotal, tattoo, weaned, group, class)."""
    order, parents = animals_and_rows()
    A = relationship(order, parents)
    Ainv = inverse(A)
    groups = sorted({r[3] for r in records}); classes = sorted({r[4] for r in records})
    sows = []
    for r in records:
        if r[0] not in sows: sows.append(r[0])
    if c2 == 0: sows = []  # no permanent environment: the effect is left out
    n_fixed = len(groups) + len(classes)
    col_a = n_fixed + len(sows)
    size = col_a + len(order)
    at = {a: i for i, a in enumerate(order)}
    C = [[Q(0)] * size for _ in range(size)]; rhs = [Q(0)] * size
    for crotal, tattoo, weaned, group, klass in records:
        cols = [groups.index(group), len(groups) + classes.index(klass), col_a + at[tattoo]]
        if sows: cols.append(n_fixed + sows.index(crotal))
        for i in cols:
            rhs[i] += weaned
            for j in cols: C[i][j] += 1
    la = (1 - h2 - c2) / h2
    lp = (1 - h2 - c2) / c2 if sows else 0
    for s in range(len(sows)): C[n_fixed + s][n_fixed + s] += lp
    for i in range(len(order)):
        for j in range(len(order)): C[col_a + i][col_a + j] += la * Ainv[i][j]
    G = inverse(C, passing_over_zero_pivots=True)
    sol = [sum(G[i][k] * rhs[k] for k in range(size)) for i in range(size)]
    out = {}
    for i, a in enumerate(order):
        F = A[i][i] - 1
        r2 = 1 - la * G[col_a + i][col_a + i] / (1 + F)
        out[a.rstrip()] = (float(sol[col_a + i]), max(0.0, float(r2)) ** 0.5)
    return out


def parsed_records(rows):
    out = []
    for crotal, tattoo, sire, weaned, status, extras in rows:
        date, herd, parity = extras[1:11], extras[12:22], extras[23:25]
        if date.strip():
            d, m, y = (int(x) for x in date.split("/"))
            group = (0, herd, y, (m - 1) // 3)
        else:
            group = (1, "", 0, 0)
        klass = min(int(parity), 5) if parity.strip() else 9
        last = [r for r in rows if r[0] == crotal][-1]
        out.append((crotal, t(last[1][:11]), Q(weaned, 100), group, klass))
    return out


def check_sheet(csv, rows, h2, c2):
    by_hand = solve_by_hand(parsed_records(rows), Q(h2), Q(c2))
    lines = csv.decode("cp1252").split("\r\n")
    assert lines[0] == "Animal;Crotal;Sexo;Nacimiento;Activo;Partos;VG;Precisión;EP", lines[0]
    seen = 0
    for line in lines[1:]:
        if not line: continue
        fields = next(csv_format.reader([line], delimiter=";"))
        animal = fields[0].lstrip("\t")
        ebv, accuracy = (float(x.replace(",", ".")) for x in fields[6:8])
        want = by_hand[animal]
        assert abs(ebv - want[0]) <= 1e-6 and abs(accuracy - want[1]) <= 1e-6, (animal, ebv, accuracy, want)
        seen += 1
    assert seen == len(by_hand), (seen, len(by_hand))


# ---- the cases --------------------------------------------------------------------------

def run(build, inputs, stdin, args=()):
    return run_in_folder(os.path.join(build, "evaluacion", "evaluacion"), inputs, stdin, args)


def case(build, name, inputs, stdin, status, check=None, screen_has=(), stderr_has=(), args=()):
    p, files = run(build, inputs, stdin, args)
    assert p.returncode == status, (name, p.returncode, p.stderr)
    for text in screen_has:
        assert text.encode("cp1252") in p.stdout, (name, text, p.stdout)
    for text in stderr_has:
        assert text.encode("cp1252") in p.stderr, (name, text, p.stderr)
    if check: check(files)
    unchecked = [fn for fn in files if fn == "evaluacion.html"]
    kept = {fn: data for fn, data in files.items() if fn not in unchecked}
    write_case(ROOT, name, inputs, stdin, p.stdout, status, kept, args, stderr_holds=stderr_has, unchecked=unchecked)


def generated_herd(build):
    folder = tempfile.mkdtemp()
    subprocess.run([os.path.join(build, "tools", "herd_generator", "herd_generator"), "--animals", "300",
                    "--farrowings", "600", "--farrowing-fields", "--seed", "3", "--output-dir", folder],
                   check=True, stdout=subprocess.DEVNULL)
    files = {name: open(os.path.join(folder, name), "rb").read() for name in ("genea.txt", "partos.txt")}
    shutil.rmtree(folder)
    return files


def converged(files):
    report = files["evaluacion.res"].decode("cp1252")
    assert "Convergencia: las varianzas cambian menos de 1E-7" in report or "En el límite" in report, report


def main(build):
    genea, full = crlf(GENEA), crlf(partos(PARTOS))
    herd = {"genea.txt": genea, "partos.txt": full}
    case(build, "given_ratios_with_herd_year_season", herd, b"0,3\n0.1\n\n", 0,
         check=lambda f: check_sheet(f["evaluacion.csv"], PARTOS, "0.3", "0.1"),
         screen_has=("Partos de partos.txt = 13",))
    bare = without_extras(PARTOS)
    case(build, "given_ratios_mean_alone", {"GENEA.TXT": genea, "Partos.txt": crlf(partos(bare))}, b"0,25\n\n\n", 0,
         check=lambda f: check_sheet(f["evaluacion.csv"], bare, "0.25", "0"))
    case(build, "replies_asked_again", herd, b"x\n1\n0,3\n0,7\n-1\n0,2\n\n", 0,
         check=lambda f: check_sheet(f["evaluacion.csv"], PARTOS, "0.3", "0.2"),
         screen_has=(">> Escriba la heredabilidad", ">> Escriba la proporción"))
    case(build, "reml_on_a_generated_herd", generated_herd(build), b"\n\n", 0,
         screen_has=("Varianza residual",), check=converged)
    flat = [r[:3] + (1000,) + r[4:] for r in PARTOS]
    case(build, "reml_on_records_that_do_not_vary", {"genea.txt": genea, "partos.txt": crlf(partos(flat))}, b"\n\n", 0,
         check=lambda f: ("Sin REML" in f["evaluacion.res"].decode("cp1252")) or sys.exit("no note"))
    case(build, "without_genea", {"partos.txt": full}, b"0,3\n0,1\n\n", 0,
         stderr_has=("Aviso: no hay genea.txt",))
    old = {"evaluacion.res": b"anterior\r\n", "evaluacion.csv": b"anterior\r\n"}
    twice = crlf(GENEA + [GENEA[3]])
    case(build, "repeated_tattoo_keeps_earlier_outputs", dict(old, **{"genea.txt": twice, "partos.txt": full}),
         b"0,3\n\n\n", 16, stderr_has=("HIJA01 está dos veces en genea.txt (líneas 4 y 10)",))
    loop = crlf(GENEA + [genea_line("BUCLE1", "BUCLE2", "", "01/01/2020", "1", "M"),
                         genea_line("BUCLE2", "BUCLE1", "", "01/01/2020", "1", "M")])
    case(build, "pedigree_loop", {"genea.txt": loop, "partos.txt": full}, b"0,3\n\n\n", 16,
         stderr_has=("es antepasado de sí mismo",))
    case(build, "keyboard_ends_at_a_question", herd, b"0,3\n", 16)
    case(build, "missing_partos", {"genea.txt": genea}, b"\n\n", 16)
    case(build, "weaned_not_a_number", {"genea.txt": genea, "partos.txt": crlf(partos(PARTOS)[:2] +
         [partos(PARTOS)[2][:60] + " 9a5 " + partos(PARTOS)[2][65:]])}, b"\n\n", 16,
         stderr_has=("partos.txt",))
    case(build, "argument_shows_usage", herd, b"", 0, args=("--ayuda",))


if __name__ == "__main__":
    main(sys.argv[1])
