#!/usr/bin/env python3
# Writes the end-to-end cases of contribuciones (tests/cases/contribuciones/).
# The herds are small enough to be worked by hand: the notes give the
# relationships, the optimum and its figures, and the script checks that the
# program's screen and contribuciones.res hold exactly those summary lines
# (and the litters of cubriciones.txt) before it keeps the program's files as
# the expected ones.
#
#   python3 make_e2e_cases.py BUILD_DIR     (rewrites the cases)
import math, os, shutil, subprocess, sys, tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'cases', 'contribuciones')
ND = " no definido"


def coded(code, sire, dam, year, status, sex, tattoo):
    return "%6d %6d %6d %4d %s %s %11s" % (code, sire, dam, year, status, sex, tattoo)


def crlf(lines): return b"".join(l.encode("latin-1") + b"\r\n" for l in lines)


def tattoo(n): return "ES%09d" % n


def count(label, value): return label.ljust(45) + "%12d" % value


def real(label, value, decimals=8): return label.ljust(45) + "%12.*f" % (decimals, value)


def undefined(label): return label.ljust(45) + ND


def summary(boars, sows, k=None, equal=None, optimum=None, rate=None, rounded=None, used_boars=None,
            used_sows=None, largest=None, ceiling=None, merit=None):
    lines = [count("Verracos candidatos", boars), count("Cerdas candidatas", sows)]
    if k is None:
        labels = ["Camadas de la temporada (K)", "Coancestría con contribuciones iguales",
                  "Coancestría del óptimo", "Aumento de consanguinidad del óptimo",
                  "Coancestría del plan en camadas enteras", "Verracos usados", "Cerdas usadas",
                  "Camadas del verraco más usado", "Mayor residuo de las condiciones KKT"]
        return lines + [undefined(label) for label in labels]
    lines += [count("Camadas de la temporada (K)", k), real("Coancestría con contribuciones iguales", equal)]
    if ceiling is not None:
        lines.append(real("Coancestría máxima permitida", ceiling))
    lines += [real("Coancestría del óptimo", optimum), real("Aumento de consanguinidad del óptimo", rate),
              real("Coancestría del plan en camadas enteras", rounded), count("Verracos usados", used_boars),
              count("Cerdas usadas", used_sows), count("Camadas del verraco más usado", largest)]
    if merit is not None:
        lines.append(real("Mérito medio del óptimo", merit, 6))
    return lines


def run(build, inputs, stdin, args=()):
    folder = tempfile.mkdtemp(prefix="contrib-")
    for name, data in inputs.items():
        open(os.path.join(folder, name), "wb").write(data)
    exe = os.path.join(build, "contribuciones", "contribuciones")
    p = subprocess.run([exe, *args], cwd=folder, input=stdin, capture_output=True)
    files = {n: open(os.path.join(folder, n), "rb").read() for n in sorted(os.listdir(folder))}
    shutil.rmtree(folder)
    return p, files


def residual_of(lines):
    for line in lines:
        if line.startswith("Mayor residuo de las condiciones KKT"):
            return float(line[45:])
    return None


def case(build, name, inputs, stdin, status, summary_lines=(), plan=None, screen_has=(), res_has=(), args=()):
    p, files = run(build, inputs, stdin, args)
    assert p.returncode == status, (name, p.returncode, p.stderr)
    screen = p.stdout.decode("latin-1").split("\n")
    res = files.get("contribuciones.res", b"").decode("latin-1").split("\r\n")
    for line in summary_lines:
        assert line in screen, (name, "screen", line, screen)
        assert line in res, (name, "res", line)
    if summary_lines and "no definido" not in summary_lines[-1]:
        residual = residual_of(res)
        assert residual is not None and residual < 1e-9, (name, residual)
    for text in screen_has:
        assert any(text in line for line in screen), (name, "screen", text)
    for text in res_has:
        assert any(text in line for line in res), (name, "res", text)
    if plan is not None:
        want = crlf(["%-11s    %4d" % (t, n) for t, n in plan])
        assert files.get("cubriciones.txt") == want, (name, files.get("cubriciones.txt"), want)
    folder = os.path.join(ROOT, name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "expected", "files"))
    if inputs:
        os.makedirs(os.path.join(folder, "input"))
        for n, data in inputs.items():
            open(os.path.join(folder, "input", n), "wb").write(data)
    if stdin:
        open(os.path.join(folder, "stdin.bin"), "wb").write(stdin)
    if args:
        open(os.path.join(folder, "args"), "w").write("\n".join(args) + "\n")
    open(os.path.join(folder, "expected", "status"), "w").write("%d\n" % status)
    open(os.path.join(folder, "expected", "stdout.bin"), "wb").write(p.stdout)
    for n, data in files.items():
        open(os.path.join(folder, "expected", "files", n), "wb").write(data)


def main():
    build = os.path.abspath(sys.argv[1])
    shutil.rmtree(ROOT, ignore_errors=True)
    os.makedirs(ROOT)

    # Two unrelated pairs: boars 1, 2 and sows 3, 4, founders. H = I: every
    # contribution 1/4, C = 4/16 / 2 = 0.125, as with equal contributions; K = 2,
    # one litter each.
    pairs = crlf([coded(1, 0, 0, 2018, 1, "M", tattoo(1)), coded(2, 0, 0, 2018, 1, "M", tattoo(2)),
                  coded(3, 0, 0, 2018, 1, "F", tattoo(3)), coded(4, 0, 0, 2018, 1, "F", tattoo(4))])
    case(build, "two_unrelated_pairs", {"genea.dat": pairs}, b"\n\n", 0,
         summary(2, 2, 2, 0.125, 0.125, 0.0, 0.125, 2, 2, 1),
         plan=[(tattoo(3), 1), (tattoo(4), 1), (tattoo(1), 1), (tattoo(2), 1)],
         res_has=[count("Animales en que se basan los parentescos", 4)])

    # The same herd with K = 1 typed after a K out of range (3 > 2 sows): each
    # boar and each sow 1/4, r = 1/2 each: the litter goes to the lower code of
    # each sex (rounding ties). Rounded plan c = (1/2, 0, 1/2, 0): C = 0.25.
    case(build, "rounding_ties_to_the_lower_code", {"genea.dat": pairs}, b"3\n1\n\n", 0,
         summary(2, 2, 1, 0.125, 0.125, 0.0, 0.25, 1, 1, 1),
         plan=[(tattoo(3), 1), (tattoo(1), 1)], screen_has=["del 1 al 2"])

    # A full-sib family: founders 1 x 2 (not active), their sons 3, 4 (a = 1/2),
    # an unrelated boar 5 and founder sows 6, 7. By symmetry c3 = c4 = a and
    # c5 = 1/2 - 2a; 3a^2 + (1/2 - 2a)^2 is least at a = 1/7, c5 = 3/14.
    # C = (3/49 + 9/196 + 2/16) / 2 = 0.115433673...; equal contributions
    # (1/6 each boar): C = (3/36 + 2/36 ... ) worked below. K = 2: r = (4/7,
    # 4/7, 6/7): whole parts 0, the two litters to 5 (6/7) and then 3 (the lower
    # code of the tie 4/7).
    family = crlf([coded(1, 0, 0, 2015, 0, "M", tattoo(1)), coded(2, 0, 0, 2015, 0, "F", tattoo(2)),
                   coded(3, 1, 2, 2018, 1, "M", tattoo(3)), coded(4, 1, 2, 2018, 1, "M", tattoo(4)),
                   coded(5, 0, 0, 2018, 1, "M", tattoo(5)), coded(6, 0, 0, 2018, 1, "F", tattoo(6)),
                   coded(7, 0, 0, 2018, 1, "F", tattoo(7))])
    optimum = (3 / 49 + 9 / 196 + 2 / 16) / 2
    # c0: boars 1/6 each: c'Hc = 3/36 + 2 * (1/36) * 1/2 + 2/16.
    equal = (3 / 36 + 1 / 36 + 2 / 16) / 2
    # Whole litters: boars 3 and 5 one each (1/4), sows 1/4: C = 4/16 / 2.
    case(build, "full_sib_family", {"genea.dat": family}, b"\n\n", 0,
         summary(3, 2, 2, equal, optimum, (optimum - equal) / (1 - equal), 0.125, 2, 2, 1),
         plan=[(tattoo(6), 1), (tattoo(7), 1), (tattoo(3), 1), (tattoo(5), 1)],
         res_has=[count("Animales en que se basan los parentescos", 7),  # the candidates, and 1, 2
                  " ES000000003    M  0.000000  0.14285714        1      0.0000",
                  " ES000000004    M  0.000000  0.14285714        0      0.0000"])

    # A founder boar 1 against boar 4, a son of sow 2 (a(4,2) = 1/2), sows 2, 3
    # founders at their bounds (1/4 each, K = 2). The boars minimise
    # c1^2/2 + c4^2/2 + c4/8 with c1 + c4 = 1/2: c1 = 5/16, c4 = 3/16,
    # C = (25/256 + 9/256 + 2/16 + 2 * 3/16 * 1/4 * 1/2) / 2 = 0.12890625; equal
    # contributions C = (4/16 + 1/16) / 2... = (1/4 + 2 * 1/4 * 1/4 * 1/2) / 2.
    related = crlf([coded(1, 0, 0, 2017, 1, "M", tattoo(1)), coded(2, 0, 0, 2017, 1, "F", tattoo(2)),
                    coded(3, 0, 0, 2017, 1, "F", tattoo(3)), coded(4, 0, 2, 2019, 1, "M", tattoo(4))])
    optimum = (25 / 256 + 9 / 256 + 2 / 16 + 3 / 64) / 2
    equal = (1 / 4 + 1 / 16) / 2
    case(build, "founder_boar_against_a_related_one", {"genea.dat": related}, b"\n\n", 0,
         summary(2, 2, 2, equal, optimum, (optimum - equal) / (1 - equal), equal, 2, 2, 1),
         plan=[(tattoo(2), 1), (tattoo(3), 1), (tattoo(1), 1), (tattoo(4), 1)],
         res_has=["padre desconocido", "menos emparentado"])

    # With merits: founder boars 1 (merit 2) and 2 (merit 0), founder sows 3, 4,
    # K = 2; ΔF 1 % (Intro). C_now = 0.125, ceiling 0.125 + 0.01 * 0.875 =
    # 0.13375; the best c1 solves c1^2 + (1/2 - c1)^2 = 0.1425: c1 =
    # (1 + sqrt(0.14)) / 4; mean merit 2 c1. Whole litters 1 and 1: C = 0.125.
    merits = crlf(["%-11s  2  2,0" % tattoo(1), "%-11s\t2" % tattoo(2)])
    c1 = (1 + math.sqrt(0.14)) / 4
    case(build, "merits_at_one_percent", {"genea.dat": pairs, "contribuciones.txt": merits}, b"\n\n\n", 0,
         summary(2, 2, 2, 0.125, 0.13375, 0.01, 0.125, 2, 2, 1, ceiling=0.13375, merit=2 * c1),
         plan=[(tattoo(3), 1), (tattoo(4), 1), (tattoo(1), 1), (tattoo(2), 1)], screen_has=["(Intro: 1)"])

    # An unreachable rate: boar 1 founder, at most 1 litter; boar 4 a son of sow
    # 2; sows 2 and 3 at most 2 litters; K = 4. Equal contributions give each
    # boar 2 litters: C_now = (1/4 + 2 * 1/4 * 1/4 * 1/2) / 2 = 0.15625. Any
    # plan gives boar 1 one litter (1/8) and boar 4 three (3/8): C = 0.1875,
    # above 0.15625 + 0.5 % of 0.84375. The least coancestry is given.
    bounds = crlf(["%-11s  1" % tattoo(1), "%-11s  3  1.5" % tattoo(4), "%-11s  0   1,5" % tattoo(4),
                   "%-11s  2" % tattoo(2), "%-11s  2" % tattoo(3)])
    least = (1 / 64 + 9 / 64 + 2 / 16 + 2 * 3 / 8 * 1 / 4 * 1 / 2) / 2
    equal = (1 / 4 + 1 / 16) / 2
    case(build, "unreachable_rate", {"genea.dat": related, "contribuciones.txt": bounds}, b"4\n0,5\n\n", 0,
         summary(2, 2, 4, equal, least, (least - equal) / (1 - equal), least, 2, 2, 3,
                 ceiling=equal + 0.005 * (1 - equal), merit=1.5 * 3 / 8),
         plan=[(tattoo(2), 2), (tattoo(3), 2), (tattoo(1), 1), (tattoo(4), 3)],
         screen_has=["Ningún plan llega a un aumento de consanguinidad de 0,50 %"], res_has=["repetido"])

    # Every fault of contribuciones.txt, each reported with its line and not
    # used; blank lines passed over; 0 leaves an animal out (sow 6: the sows
    # left are 7 only, K = 1).
    faults = crlf(["%-11s  1" % tattoo(99),            # 1 not in genea.dat
                   "%-11s  1" % tattoo(1),             # 2 not active
                   "",                                  # 3 blank: passed over
                   "%-11s  -2" % tattoo(3),            # 4 negative
                   "%-11s  x" % tattoo(5),             # 5 does not read
                   "%s1  2" % tattoo(5),               # 6 no blank after the tattoo
                   "%-11s  2 1.5 7" % tattoo(5),       # 7 too many numbers
                   "%-11s  2 1..5" % tattoo(5),        # 8 merit does not read
                   "ES0", # 9 short line
                   "%-11s  2" % tattoo(5),             # 10 used
                   "%-11s  1" % tattoo(5),             # 11 repeated
                   "%-11s  0" % tattoo(6),             # 12 left out
                   "%-11s  1" % tattoo(8)])            # 13 no sex M or F
    odd = family + crlf([coded(8, 0, 0, 2018, 1, " ", tattoo(8))])
    case(build, "list_faults", {"genea.dat": odd, "contribuciones.txt": faults}, b"\n\n", 0,
         screen_has=["línea 1: ES000000099 no está en genea.dat", "línea 2: ES000000001 no está activo",
                     "línea 4: ES000000003 número de camadas negativo", "línea 5:", "línea 6:",
                     "línea 7:", "línea 8:", "línea 9:", "línea 11: ES000000005 repetido (vale la línea 10)",
                     "línea 13: ES000000008 sin sexo M o F", "Candidatos: 3 verracos y 1 cerdas"],
         res_has=["no se lee", count("Camadas de la temporada (K)", 1)])

    # No sow among the candidates: no plan, nothing asked; every figure undefined.
    boars_only = crlf([coded(1, 0, 0, 2018, 1, "M", tattoo(1)), coded(2, 0, 0, 2018, 0, "F", tattoo(2))])
    case(build, "no_candidate_sow", {"genea.dat": boars_only}, b"\n", 0, summary(1, 0),
         screen_has=["No hay cerdas candidatas: no hay plan."])

    # An earlier cubriciones.txt is kept as cubriciones_anterior.txt; the names
    # in capitals are found (GENEA.DAT, CUBRICIONES.TXT is replaced under its name).
    earlier = b"ES000000003       2\r\n"
    case(build, "earlier_list_kept", {"GENEA.DAT": pairs, "CUBRICIONES.TXT": earlier}, b"\n\n", 0,
         summary(2, 2, 2, 0.125, 0.125, 0.0, 0.125, 2, 2, 1))

    # (the run above kept the earlier list: checked in its expected files)
    # The keyboard ends where the litters are asked: a fatal keyboard error, the
    # earlier outputs as they were.
    case(build, "keyboard_ends_at_the_litters", {"genea.dat": pairs, "contribuciones.res": b"earlier\r\n"}, b"", 16)
    case(build, "reply_not_a_number", {"genea.dat": pairs}, b"dos\n", 16)
    case(build, "missing_pedigree", {}, b"\n", 16)
    case(build, "argument_shows_usage", {"genea.dat": pairs}, b"", 0, args=("--ayuda",))
    limit_case(build)
    print("cases written in", os.path.normpath(ROOT))


def limit_case(build):
    """10,001 active founders, one more candidate than the 10,000 the program holds: a fatal error
    before anything is asked, the earlier outputs as they were. Written only by a program that
    reads the whole genea.dat (a program that takes its first 5000 records never gets there)."""
    most = 10000
    many = crlf([coded(n, 0, 0, 2018, 1, "M" if n % 2 else "F", tattoo(n)) for n in range(1, most + 2)])
    inputs = {"genea.dat": many, "contribuciones.res": b"earlier\r\n"}
    p, _ = run(build, inputs, b"")
    if b"solo se leen los 5000 primeros" in p.stderr:
        print("more_candidates_than_the_limit not written: this contribuciones reads only the first 5000 records")
        return
    message = ("Hay 10001 candidatos en genea.dat (5001 verracos y 5000 cerdas activos) y contribuciones calcula "
               "como mucho 10000.")
    case(build, "more_candidates_than_the_limit", inputs, b"", 16, screen_has=["Candidatos: 5001 verracos y 5000 cerdas"])
    folder = os.path.join(ROOT, "more_candidates_than_the_limit")
    assert message.encode("cp1252") in p.stderr, p.stderr
    open(os.path.join(folder, "expected", "stderr_holds"), "wb").write(message.encode("cp1252") + b"\n")


if __name__ == "__main__":
    main()
