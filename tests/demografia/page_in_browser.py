#!/usr/bin/env python3
"""demografia.html of the sample herd, opened in a real headless chromium.

    page_in_browser.py --bin BUILD_DIR --sample examples/genea.txt --out FOLDER

Runs ordena, recodifica and demografia on the sample herd in FOLDER/herd, opens
demografia.html from there in Debian's chromium through chromedriver (Debian's
python3-selenium), and checks the rendered page:
  - it loads without a console error, has no script and loads no resource;
  - each chart holds one mark per data row of demografia.res (years, years with
    a defined dF, chosen ancestors listed, pathways with ages);
  - nothing is wider than the page, at screen width and at the A4 print width,
    and every chart text lies inside its chart, at a readable size;
  - beside each of fg, fe, fa, fe/fa, Ne and Nec the summary shows how it is
    read, with its usual thresholds;
  - printed, the pages are A4 portrait.
Keeps FOLDER/demografia-pagina.png (the whole page) and FOLDER/demografia.pdf.
Without chromium the test is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse, os, shutil, subprocess, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import headless_chromium  # noqa: E402

A4_WIDTH_PX = 794       # 210 mm at 96 px per inch
PRINT_WIDTH_PX = 680    # 180 mm: A4 less the page margins
SMALLEST_TEXT_PX = 10.0  # 7.5 pt


def program(bin_dir, name):
    for place in (os.path.join(bin_dir, name, name), os.path.join(bin_dir, name)):
        if os.path.isfile(place):
            return os.path.abspath(place)
    sys.exit("no program %s in %s" % (name, bin_dir))


def run_chain(bin_dir, sample, herd):
    shutil.rmtree(herd, ignore_errors=True)
    os.makedirs(herd)
    shutil.copyfile(sample, os.path.join(herd, "genea.txt"))
    for name in ("ordena", "recodifica", "demografia"):
        p = subprocess.run([program(bin_dir, name)], cwd=herd, input=b"\n" * 100, capture_output=True, timeout=120)
        if p.returncode != 0:
            sys.exit("%s ended with %d: %s" % (name, p.returncode, p.stderr.decode("cp1252", "replace")))


def rows_of_report(path):
    """The data rows of demografia.res that the charts draw."""
    lines = open(path, "rb").read().decode("cp1252").split("\r\n")
    def table(heading_start):
        start = next(i for i, l in enumerate(lines) if l.startswith(heading_start)) + 1
        rows = []
        for l in lines[start:]:
            if not l.strip():
                break
            rows.append(l)
        return rows
    years = table(" Año   Animales")
    pathways = table(" Vía ")
    ancestors = table(" Ord  Tatuaje")
    return {
        "years": len(years),
        "years_with_df": sum(1 for l in years if "no definido" not in l),
        "ancestors": len(ancestors),
        "pathways_with_ages": sum(1 for l in pathways if "no definido" not in l),
        "pathways": len(pathways),
    }


MARKS_JS = """
const count = (id, selector) => document.querySelectorAll('#' + id + ' svg ' + selector).length;
return {
  births: count('nacimientos', '.marca.animales'),
  f: count('consanguinidad', '.marca.f'),
  df: count('consanguinidad', '.marca.df'),
  reference: count('consanguinidad', '.referencia.objetivo'),
  generations: count('generaciones', '.marca.equivalentes'),
  contributions: count('antepasados', '.marca.contribucion'),
  cumulated: count('antepasados', '.marca.acumulado'),
  intervals: count('intervalos', '.marca.intervalo'),
  no_interval: count('intervalos', '.sin-datos'),
  ancestor_table_rows: document.querySelectorAll('#tabla-antepasados tr').length - 1,
  summary_rows: document.querySelectorAll('#resumen tr').length - 1,
  readings: [...document.querySelectorAll('#resumen tr')].slice(1).map(
      tr => [tr.cells[0].innerText.trim(), tr.cells.length > 2 ? tr.cells[2].innerText.trim() : '']),
  scripts: document.scripts.length,
  resources: performance.getEntriesByType('resource').map(e => e.name),
};
"""

LAYOUT_JS = """
const problems = [];
const page = document.documentElement;
if (page.scrollWidth > window.innerWidth) problems.push('page ' + page.scrollWidth + ' px wide in ' + window.innerWidth);
for (const e of document.body.querySelectorAll('*')) {
  const r = e.getBoundingClientRect();
  if (r.width > 0 && (r.left < -0.5 || r.right > window.innerWidth + 0.5))
    problems.push(e.tagName + ' from ' + r.left.toFixed(1) + ' to ' + r.right.toFixed(1));
}
for (const svg of document.querySelectorAll('svg')) {
  const box = svg.viewBox.baseVal;
  for (const t of svg.querySelectorAll('text')) {
    const b = t.getBBox();
    let x = b.x, y = b.y, w = b.width, h = b.height;
    const m = t.getCTM() && svg.getCTM() ? svg.getCTM().inverse().multiply(t.getCTM()) : null;
    if (m && (m.b !== 0 || m.c !== 0)) { [w, h] = [h, w]; x = m.e - w / 2; y = m.f - h / 2; }
    else if (m) { x += m.e; y += m.f; }
    if (x < box.x - 0.5 || y < box.y - 0.5 || x + w > box.x + box.width + 0.5 || y + h > box.y + box.height + 0.5)
      problems.push('text "' + t.textContent + '" outside its chart');
    const scale = svg.getBoundingClientRect().width / box.width;
    const size = parseFloat(getComputedStyle(t).fontSize) * scale;
    if (size < arguments[0]) problems.push('text "' + t.textContent + '" ' + size.toFixed(1) + ' px');
  }
}
return problems;
"""


def check(condition, message, failures):
    if not condition:
        failures.append(message)


def layout_problems(driver):
    """What the layout check finds at an A4 page's width and at its printed width."""
    problems = []
    for width in (A4_WIDTH_PX, PRINT_WIDTH_PX):
        driver.set_window_size(width, 1123)
        inner = driver.execute_script("return window.innerWidth")
        for problem in driver.execute_script(LAYOUT_JS, SMALLEST_TEXT_PX * inner / A4_WIDTH_PX):
            problems.append("at %d px: %s" % (width, problem))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    browser = headless_chromium.find()

    herd = os.path.join(os.path.abspath(args.out), "herd")
    run_chain(args.bin, args.sample, herd)
    want = rows_of_report(os.path.join(herd, "demografia.res"))

    failures = []
    driver, profile = browser.start(A4_WIDTH_PX, 1123)
    try:
        driver.get("file://" + os.path.join(herd, "demografia.html"))
        errors = headless_chromium.severe_console_messages(driver)
        check(not errors, "console errors: %s" % errors, failures)

        got = driver.execute_script(MARKS_JS)
        check(got["scripts"] == 0, "the page has %d scripts" % got["scripts"], failures)
        check(not got["resources"], "the page loads %s" % got["resources"], failures)
        check(want["years"] > 0 and want["ancestors"] > 0, "the sample's report has no rows: %r" % want, failures)
        for name, mark, expected in (("births", "births", want["years"]), ("mean F", "f", want["years"]),
                                     ("mean dF", "df", want["years_with_df"]), ("1 % line", "reference", 1),
                                     ("equivalent generations", "generations", want["years"]),
                                     ("contributions", "contributions", want["ancestors"]),
                                     ("cumulated", "cumulated", want["ancestors"]),
                                     ("ancestor table", "ancestor_table_rows", want["ancestors"]),
                                     ("intervals", "intervals", want["pathways_with_ages"]),
                                     ("pathways without ages", "no_interval",
                                      want["pathways"] - want["pathways_with_ages"]),
                                     ("summary table", "summary_rows", 19)):
            check(got[mark] == expected, "%s: %d marks for %d data rows" % (name, got[mark], expected), failures)

        readings = dict(got["readings"])
        for ends, thresholds in ((" Ne", ("50", "100")), (" fg", ("20 a 30",)), (" fe", ("20 a 30",)),
                                 (" fa", ("20 a 30",)), ("fe/fa", ("1,5", "2")), (" Nec", ("50", "100"))):
            shown = [text for label, text in readings.items() if label.endswith(ends)]
            check(len(shown) == 1 and all(t in shown[0] for t in thresholds),
                  "the summary does not show how%s is read (%s): %r" % (ends, ", ".join(thresholds), shown), failures)

        failures += layout_problems(driver)

        headless_chromium.full_page_screenshot(driver, A4_WIDTH_PX, os.path.join(args.out, "demografia-pagina.png"))
    finally:
        browser.stop(driver, profile)

    pdf_path = os.path.join(args.out, "demografia.pdf")
    browser.print_to_pdf(os.path.join(herd, "demografia.html"), pdf_path, timeout=120)
    boxes, a4 = headless_chromium.pdf_page_boxes(pdf_path)
    check(a4,
          "printed pages are not A4 portrait: %s" % boxes[:3], failures)

    if failures:
        for f in failures:
            print("FAIL:", f)
        sys.exit(1)
    print("demografia.html: %d years, %d ancestors, %d pathways with ages; %d printed A4 pages; screenshot %s" %
          (want["years"], want["ancestors"], want["pathways_with_ages"], len(boxes),
           os.path.join(args.out, "demografia-pagina.png")))


if __name__ == "__main__":
    main()
