#!/usr/bin/env python3
"""evaluacion.html of the sample herd, opened in a real headless chromium.

    page_in_browser.py --bin BUILD_DIR --sample examples --out FOLDER

Runs evaluacion (REML) on the sample herd's genea.txt and partos.txt in
FOLDER/herd, opens evaluacion.html from there in Debian's chromium through
chromedriver (Debian's python3-selenium), and checks the rendered page:
  - it loads without a console error, has no script and loads no resource;
  - the trend chart has one point per birth year of evaluacion.res's trend,
    and the spread's bars hold every animal of evaluacion.csv;
  - the variances it shows are those of evaluacion.res;
  - nothing is wider than the page, at screen width and at the A4 print width,
    and every chart text lies inside its chart, at a readable size;
  - printed, the pages are A4 portrait.
Keeps FOLDER/evaluacion-pagina.png (the whole page) and FOLDER/evaluacion.pdf.
Without chromium the test is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse, os, shutil, subprocess, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demografia"))
import headless_chromium  # noqa: E402
from page_in_browser import A4_WIDTH_PX, check, layout_problems  # noqa: E402

MARKS_JS = """
const marks = id => [...document.querySelectorAll('#' + id + ' svg .marca')];
return {
  points: marks('tendencia').length,
  bars: marks('reparto').length,
  animals_in_bars: marks('reparto').map(b => parseInt(b.textContent.match(/: (\\d+) animales/)[1]))
                                   .reduce((a, b) => a + b, 0),
  text: document.body.innerText,
  scripts: document.scripts.length,
  resources: performance.getEntriesByType('resource').map(e => e.name),
};
"""


def run_evaluation(bin_dir, sample, herd):
    shutil.rmtree(herd, ignore_errors=True)
    os.makedirs(herd)
    for name in ("genea.txt", "partos.txt"):
        shutil.copyfile(os.path.join(sample, name), os.path.join(herd, name))
    exe = os.path.join(os.path.abspath(bin_dir), "evaluacion", "evaluacion")
    p = subprocess.run([exe], cwd=herd, input=b"\n\n", capture_output=True, timeout=300)
    if p.returncode != 0:
        sys.exit("evaluacion ended with %d: %s" % (p.returncode, p.stderr.decode("cp1252", "replace")))


def report_figures(herd):
    report = open(os.path.join(herd, "evaluacion.res"), "rb").read().decode("cp1252").split("\r\n")
    start = next(i for i, l in enumerate(report) if l.startswith(" TENDENCIA")) + 2
    years = [l for l in report[start:] if l.strip()]
    additive = next(l for l in report if l.startswith(" Varianza genética aditiva")).split()[3]
    animals = len(open(os.path.join(herd, "evaluacion.csv"), "rb").read().split(b"\r\n")) - 2
    return len(years), additive.replace(".", ","), animals


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    browser = headless_chromium.find()
    herd = os.path.join(os.path.abspath(args.out), "herd")
    run_evaluation(args.bin, args.sample, herd)
    years, additive, animals = report_figures(herd)
    page = os.path.join(herd, "evaluacion.html")

    failures = []
    driver, profile = browser.start(A4_WIDTH_PX, 1123)
    try:
        driver.get("file://" + page)
        errors = headless_chromium.severe_console_messages(driver)
        check(not errors, "console errors: %s" % errors, failures)
        got = driver.execute_script(MARKS_JS)
        check(got["scripts"] == 0, "the page has %d scripts" % got["scripts"], failures)
        check(not got["resources"], "the page loads %s" % got["resources"], failures)
        check(years > 0 and got["points"] == years, "trend: %d points for %d years" % (got["points"], years), failures)
        check(got["bars"] > 1 and got["animals_in_bars"] == animals,
              "spread: %d bars holding %d animals of %d" % (got["bars"], got["animals_in_bars"], animals), failures)
        check(additive in got["text"], "the page does not show the additive variance %s" % additive, failures)
        for words in ("Cómo leer las cifras", "Precisión", "tendencia genética"):
            check(words in got["text"], "the page does not say %r" % words, failures)
        failures += layout_problems(driver)
        headless_chromium.full_page_screenshot(driver, A4_WIDTH_PX, os.path.join(args.out, "evaluacion-pagina.png"))
    finally:
        browser.stop(driver, profile)

    pdf_path = os.path.join(args.out, "evaluacion.pdf")
    browser.print_to_pdf(page, pdf_path, timeout=120)
    boxes, a4 = headless_chromium.pdf_page_boxes(pdf_path)
    check(a4,
          "printed pages are not A4 portrait: %s" % boxes[:3], failures)

    if failures:
        for f in failures:
            print("FAIL:", f)
        sys.exit(1)
    print("evaluacion.html: %d birth years, %d animals in %d bars; %d printed A4 pages; screenshot %s" %
          (years, animals, got["bars"], len(boxes), os.path.join(args.out, "evaluacion-pagina.png")))


if __name__ == "__main__":
    main()
