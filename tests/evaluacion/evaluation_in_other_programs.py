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
import argparse, os, shutil, subprocess, sys, tempfile, time

DATE = (2026, 12, 24)


def run(bin_dir, folder, name, keys):
    p = subprocess.run([os.path.join(bin_dir, name, name)], cwd=folder, input=keys, capture_output=True, timeout=300)
    assert p.returncode == 0, (name, p.returncode, p.stderr.decode("cp1252", "replace"))
    return p.stdout.decode("cp1252")


def at(year, month, day):
    return time.mktime((year, month, day, 12, 0, 0, 0, 0, -1))


def text(folder, name):
    return open(os.path.join(folder, name), "rb").read().decode("cp1252")


def sheet_values(folder):
    values = {}
    for line in text(folder, "evaluacion.csv").split("\r\n")[1:]:
        if line:
            f = line.split(";")
            values[f[0].strip('"=')] = (f[6], f[7])
    return values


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
        used = [line.split(";") for line in text(folder, "contribuciones.csv").split("\r\n")[1:] if line]
        season = sum(int(f[3]) for f in used if f[1] == "F")
        per_litter = sum(float(values[f[0]][0].replace(",", ".")) * int(f[3]) for f in used) / (2 * season)
        mean = float(next(l for l in report.split("\r\n") if l.startswith("Mérito medio del óptimo")).split()[-1])
        # The optimum's mean merit (the mean EBV of a litter's parents) is that of its real
        # contributions; the plan's litters are whole, so the two agree closely.
        assert abs(mean - per_litter) < 0.02, (mean, per_litter)

        os.utime(os.path.join(folder, "genea.txt"), None)
        screen = run(bin_dir, folder, "contribuciones", b"\n\n\n")
        assert "OJO: la evaluación es anterior a genea.txt:" in screen, screen

        run(bin_dir, folder, "certificados", b"\n")
        sheet = text(folder, "certificados.csv").split("\r\n")
        assert sheet[0].endswith(";VG;Precisión"), sheet[0]
        rows = [line.split(";") for line in sheet[1:] if line]
        for f in rows:
            assert tuple(f[-2:]) == values[f[0].strip('"=')], (f[0], f[-2:], values[f[0].strip('"=')])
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
