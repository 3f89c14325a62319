#!/usr/bin/env python3
"""evaluacion.csv as contribuciones and certificados take it, on the sample herd.

    evaluation_in_other_programs.py --bin BUILD_DIR --sample examples

Runs ordena, recodifica and evaluacion on the sample herd, dates evaluacion.csv
(24/12/2026) after genea.txt and partos.txt, and checks that
  - contribuciones, with no merits of its own, takes the EBVs as merits: it says
    so on the screen and in the report with the evaluation's date, asks the
    inbreeding rate, and its mean merit is the mean EBV of its plan;
  - with genea.txt written after the evaluation, contribuciones names it;
  - every certificate shows the animal's VG and accuracy of evaluacion.csv and
    the evaluation's date, and certificados.csv ends in VG;Precisión with the
    sheet's figures;
  - without evaluacion.csv, certificados.csv has no such columns.
"""
import argparse, csv, os, shutil, subprocess, sys, tempfile, time

DATE = (2026, 12, 24)


def run(bin_dir, folder, name, keys):
    p = subprocess.run([os.path.join(bin_dir, name, name)], cwd=folder, input=keys, capture_output=True, timeout=300)
    assert p.returncode == 0, (name, p.returncode, p.stderr.decode("cp1252", "replace"))
    return p.stdout.decode("cp1252")


def at(year, month, day):
    return time.mktime((year, month, day, 12, 0, 0, 0, 0, -1))


def text(folder, name):
    return open(os.path.join(folder, name), "rb").read().decode("cp1252")


def sheet_rows(folder, name):
    """The rows of a CSV of the suite as dicts by heading (fields quoted where they must be)."""
    heading, *rows = [r for r in csv.reader(text(folder, name).split("\r\n"), delimiter=";") if r]
    return [dict(zip(heading, r)) for r in rows]


def sheet_values(folder):
    return {r["Animal"]: (r["VG"], r["Precisión"]) for r in sheet_rows(folder, "evaluacion.csv")}


def number(spelled):
    return float(spelled.replace(",", "."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    args = ap.parse_args()
    bin_dir = os.path.abspath(args.bin)
    folder = tempfile.mkdtemp(prefix="evaluacion-uses-")
    try:
        for name in ("genea.txt", "partos.txt"):
            shutil.copyfile(os.path.join(args.sample, name), os.path.join(folder, name))
        for name, keys in (("ordena", b"\n"), ("recodifica", b"\n"), ("evaluacion", b"0,3\n0,1\n\n")):
            run(bin_dir, folder, name, keys)
        for name in ("genea.txt", "partos.txt"):
            os.utime(os.path.join(folder, name), (at(2026, 12, 1), at(2026, 12, 1)))
        os.utime(os.path.join(folder, "evaluacion.csv"), (at(*DATE), at(*DATE)))
        said = "Méritos: los valores genéticos (VG) de evaluacion.csv, evaluación del 24/12/2026."

        screen = run(bin_dir, folder, "contribuciones", b"\n\n\n")
        assert said in screen and "Aumento de consanguinidad" in screen and "OJO" not in screen, screen
        report = text(folder, "contribuciones.res")
        assert said in report, report[:500]
        values = sheet_values(folder)
        used = sheet_rows(folder, "contribuciones.csv")
        season = sum(int(r["Camadas"]) for r in used if r["Sexo"] == "F")
        per_litter = sum(number(values[r["Animal"]][0]) * int(r["Camadas"]) for r in used) / (2 * season)
        mean = number(next(l for l in report.split("\r\n") if l.startswith("Mérito medio del óptimo")).split()[-1])
        # The optimum's mean merit (the mean EBV of a litter's parents) is that of its real
        # contributions; the plan's litters are whole, so the two agree closely.
        assert abs(mean - per_litter) < 0.02, (mean, per_litter)

        os.utime(os.path.join(folder, "genea.txt"), None)
        screen = run(bin_dir, folder, "contribuciones", b"\n\n\n")
        assert "OJO: la evaluación es anterior a genea.txt:" in screen, screen

        run(bin_dir, folder, "certificados", b"\n")
        sheet = text(folder, "certificados.csv").split("\r\n")
        assert sheet[0].endswith(";VG;Precisión"), sheet[0]
        rows = sheet_rows(folder, "certificados.csv")
        for r in rows:
            assert (r["VG"], r["Precisión"]) == values[r["Animal"]], (r["Animal"], values[r["Animal"]])
        page = open(os.path.join(folder, "certificados.html"), encoding="utf-8").read()
        assert page.count('class="vg"') == len(rows) == page.count('class="certificado"'), len(rows)
        assert page.count("evaluación genética del 24/12/2026 (evaluacion.csv)") == len(rows)

        os.remove(os.path.join(folder, "evaluacion.csv"))
        run(bin_dir, folder, "certificados", b"\n")
        assert "VG" not in text(folder, "certificados.csv").split("\r\n")[0]
        print("contribuciones: mean merit %.6f of the EBVs; certificados: %d certificates with VG and accuracy"
              % (mean, len(rows)))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
