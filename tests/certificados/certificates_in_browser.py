#!/usr/bin/env python3
"""certificados.html of the sample herd, opened and printed in a real headless chromium.

    certificates_in_browser.py --bin BUILD_DIR --sample examples/genea.txt --out FOLDER

Runs ordena, recodifica and certificados on the sample herd in FOLDER/herd (a
certificate for every active animal), opens certificados.html from there in
Debian's chromium through chromedriver (Debian's python3-selenium) and checks:
  - it loads without a console error, has no script and loads no resource;
  - one certificate per active animal of geneaord.txt, in code order, and on
    each every figure as the pedigree step and the mating program give it:
    the animal's tattoo, crotal, sex, birth date and status and the 14
    ancestors' tattoos, crotals and birth dates as geneaord.txt links and
    dates them (by tattoo, not through genea.dat's codes), an ancestor in
    more than one box marked in each; every F equal to
    the one apareamientos prints in its pedigree chart (option 8, asked for
    every animal on the pages); the share of known ancestors per generation;
  - nothing is wider than the page, every box's text fits in its box;
  - printed to PDF, one A4 portrait page per certificate (pdfinfo), the
    text of page i is certificate i's (pdftotext), and nothing is printed at
    the foot of a page, below 280 mm (pdftoppm: the next page's heading once
    spilled there; all three from poppler-utils);
  - each box of an unknown ancestor says "desconocido", or "desconocida" for
    a dam; the places for breeder, owner and farm; a footer for the buyer that
    names no program, with the files and the version in small print.
Keeps FOLDER/certificados-pagina.png (the first two certificates as the
screen shows them) and FOLDER/certificados.pdf.
Without chromium the test is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse, os, re, shutil, subprocess, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import headless_chromium  # noqa: E402
import printed_pages  # noqa: E402

FOOT_MM = 280  # an A4 sheet with 12 mm margins: nothing printed below 285 mm, the footer well above

A4_WIDTH_PX = 794       # 210 mm at 96 px per inch
PRINT_WIDTH_PX = 680    # A4 less the page margins
SEX = {"M": "Macho", "F": "Hembra"}


def program(bin_dir, name):
    for place in (os.path.join(bin_dir, name, name), os.path.join(bin_dir, name)):
        if os.path.isfile(place):
            return os.path.abspath(place)
    sys.exit("no program %s in %s" % (name, bin_dir))


def run(bin_dir, name, folder, keys=b"\n" * 10):
    p = subprocess.run([program(bin_dir, name)], cwd=folder, input=keys, capture_output=True, timeout=600)
    if p.returncode != 0:
        sys.exit("%s ended with %d: %s" % (name, p.returncode, p.stderr.decode("cp1252", "replace")))
    return p


def sorted_list(herd):
    """geneaord.txt: tattoo -> its fields; the animals in file order."""
    animals, order = {}, []
    for line in open(os.path.join(herd, "geneaord.txt"), "rb").read().decode("cp1252").split("\r\n"):
        if not line:
            continue
        line = line.ljust(69)
        a = {"tattoo": line[0:11], "sire": line[15:26], "dam": line[30:41],
             "birth": "%s/%s/%s" % (line[45:47].strip().zfill(2), line[48:50].strip().zfill(2), line[51:55].strip()),
             "active": line[57] == "1", "sex": line[68]}
        animals[a["tattoo"]] = a  # the last of a repeated tattoo, as recodifica takes it
        order.append(a["tattoo"])
    return animals, order


def ancestors(animals, tattoo):
    """Chart positions 1..15 (the sire of k is 2k, its dam 2k+1) -> tattoo or None."""
    pos = {1: tattoo}
    for k in range(1, 8):
        here = animals.get(pos[k]) if pos[k] else None
        for child, field in ((2 * k, "sire"), (2 * k + 1, "dam")):
            pos[child] = here[field] if here and here[field] in animals else None
    return pos


def mating_program_f(bin_dir, herd, tattoos):
    """F of each tattoo as apareamientos' pedigree chart (option 8) prints it."""
    work = os.path.join(herd, "..", "apareamientos")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shutil.copyfile(os.path.join(herd, "genea.dat"), os.path.join(work, "genea.dat"))
    keys = "".join("8\n1\n%s\n" % t for t in tattoos) + "9\n\n"
    run(bin_dir, "apareamientos", work, keys.encode("cp1252"))
    res = open(os.path.join(work, "genea.res"), "rb").read().decode("cp1252").split("\r\n")
    f, current = {}, None
    for line in res:
        if line.startswith(" TATUAJE "):
            current = line[len(" TATUAJE "):]
        elif line.startswith(" Coeficiente consanguinidad =") and current is not None:
            f[current] = line[32:40].strip().replace(".", ",")
            current = None
    return f


PAGE_JS = """
const text = (root, selector) => { const e = root.querySelector(selector); return e ? e.textContent : null; };
return {
  scripts: document.scripts.length,
  resources: performance.getEntriesByType('resource').map(e => e.name),
  certificates: Array.from(document.querySelectorAll('section.certificado')).map(s => ({
    heading: text(s, 'h1'),
    issued: text(s, '.fecha-emision'),
    emission: text(s, '.emision'),
    tattoo: text(s, 'table.animal .tatuaje'), crotal: text(s, 'table.animal .crotal'),
    sex: text(s, 'table.animal .sexo'), birth: text(s, 'table.animal .nacimiento'),
    status: text(s, 'table.animal .estado'), f: text(s, 'table.animal .f'),
    known: [text(s, '.completitud .g1'), text(s, '.completitud .g2'), text(s, '.completitud .g3')],
    signs: s.querySelectorAll('.firmas div').length,
    by_hand: Array.from(s.querySelectorAll('.a-mano div')).map(d => d.textContent.trim()),
    footer: text(s, 'footer'),
    boxes: Array.from(s.querySelectorAll('.casilla')).map(b => ({
      position: +b.dataset.posicion, unknown: b.classList.contains('desconocido'),
      repeated: b.querySelector('.repetido') !== null,
      tattoo: text(b, '.tatuaje'), crotal: text(b, '.crotal'), birth: text(b, '.nacimiento'), f: text(b, '.f')})),
  })),
};
"""

LAYOUT_JS = """
const problems = [];
const page = document.documentElement;
if (page.scrollWidth > window.innerWidth) problems.push('page ' + page.scrollWidth + ' px wide in ' + window.innerWidth);
const inside = (q, r) => q.left >= r.left - 0.5 && q.right <= r.right + 0.5 && q.top >= r.top - 0.5 && q.bottom <= r.bottom + 0.5;
document.querySelectorAll('section.certificado').forEach((s, i) => {
  const r = s.getBoundingClientRect();
  const where = 'certificate ' + (i + 1) + ': ';
  if (r.left < -0.5 || r.right > window.innerWidth + 0.5) problems.push(where + 'wider than the page');
  // Every text in its box (table cell or chart box), every box in the certificate.
  s.querySelectorAll('.casilla, table.animal td, table.animal th').forEach(b => {
    const q = b.getBoundingClientRect();
    if (!inside(q, r)) problems.push(where + '"' + b.textContent + '" outside the certificate');
    for (const t of b.querySelectorAll('div, span'))
      if (!inside(t.getBoundingClientRect(), q) || t.scrollWidth > t.clientWidth + 1)
        problems.push(where + '"' + t.textContent + '" does not fit in its box');
  });
  // The boxes of a column one below the other, all inside the chart.
  const chart = s.querySelector('.arbol').getBoundingClientRect();
  for (const g of [1, 2, 3]) {
    const boxes = Array.from(s.querySelectorAll('.casilla.g' + g)).map(b => b.getBoundingClientRect());
    boxes.forEach((q, k) => {
      if (!inside(q, chart)) problems.push(where + 'a box of generation ' + g + ' outside the chart');
      if (k > 0 && q.top < boxes[k - 1].bottom - 0.5) problems.push(where + 'boxes of generation ' + g + ' overlap');
    });
  }
});
return problems;
"""


def known_share(pos, generation):
    first = 1 << generation
    known = sum(1 for p in range(first, 2 * first) if pos[p])
    tenths = known * 1000 >> generation
    return "%d %%" % (tenths // 10) if tenths % 10 == 0 else "%d,%d %%" % (tenths // 10, tenths % 10)


def check_certificates(got, animals, order, f_of, failures):
    active = [t for t in order if animals[t]["active"]]
    if len(got) != len(active):
        failures.append("%d certificates for %d active animals" % (len(got), len(active)))
    for i, (c, tattoo) in enumerate(zip(got, active), start=1):
        a = animals[tattoo]
        pos = ancestors(animals, tattoo)
        want = {"heading": "Certificado genealógico", "tattoo": tattoo.rstrip(), "crotal": tattoo[5:].strip(),
                "sex": SEX.get(a["sex"], "sin indicar"), "birth": a["birth"], "status": "Activo",
                "f": f_of.get(tattoo), "known": [known_share(pos, g) for g in (1, 2, 3)], "signs": 2,
                "by_hand": ["Criador", "Propietario", "Explotación"]}
        for key, value in want.items():
            if c[key] != value:
                failures.append("certificate %d (%s): %s is %r, expected %r" % (i, tattoo, key, c[key], value))
        if "Certificado %d de %d" % (i, len(active)) not in (c["emission"] or ""):
            failures.append("certificate %d: %r" % (i, c["emission"]))
        footer = c["footer"] or ""
        if "genea.dat y geneaord.txt" not in footer or not re.search(r"certificados \d", footer) \
                or "programa" in footer or "consanguinidad" not in footer:
            failures.append("certificate %d: footer %r" % (i, c["footer"]))
        if [b["position"] for b in c["boxes"]] != list(range(2, 16)):
            failures.append("certificate %d: boxes %r" % (i, [b["position"] for b in c["boxes"]]))
            continue
        in_boxes = [pos[p] for p in range(2, 16) if pos[p]]
        for b in c["boxes"]:
            t = pos[b["position"]]
            if t is None:
                # A dam's box (odd position) says "desconocida".
                box_want = {"unknown": True, "tattoo": "desconocida" if b["position"] % 2 else "desconocido",
                            "crotal": None, "birth": None, "f": None,
                            "repeated": False}
            else:
                box_want = {"unknown": False, "tattoo": t.rstrip(), "crotal": t[5:].strip(),
                            "birth": animals[t]["birth"], "f": f_of.get(t), "repeated": in_boxes.count(t) > 1}
            for key, value in box_want.items():
                if b[key] != value:
                    failures.append("certificate %d, box %d: %s is %r, expected %r" %
                                    (i, b["position"], key, b[key], value))
    return active


def check_pdf(pdf_path, active, failures):
    boxes, a4 = headless_chromium.pdf_page_boxes(pdf_path)
    if not a4:
        failures.append("printed pages are not A4 portrait: %s" % boxes[:3])
    pages = len(boxes)
    if shutil.which("pdfinfo"):
        info = subprocess.run(["pdfinfo", pdf_path], capture_output=True, text=True).stdout
        pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    elif os.environ.get("CI") == "true":
        failures.append("pdfinfo is missing (poppler-utils, tools/install-deps.sh)")
    if pages != len(active):
        failures.append("%d printed pages for %d certificates" % (pages, len(active)))
    if shutil.which("pdftoppm"):
        marked = printed_pages.pages_inked_below(pdf_path, FOOT_MM)
        if marked:
            failures.append("%d printed pages with ink below %d mm (the next page's heading?): %s" %
                            (len(marked), FOOT_MM, marked[:10]))
    elif os.environ.get("CI") == "true":
        failures.append("pdftoppm is missing (poppler-utils, tools/install-deps.sh)")
    if shutil.which("pdftotext") and pages == len(active):
        text = subprocess.run(["pdftotext", "-layout", pdf_path, "-"], capture_output=True).stdout.decode("utf-8")
        for i, (page, tattoo) in enumerate(zip(text.split("\f"), active), start=1):
            if "Certificado %d de %d" % (i, len(active)) not in page or tattoo.rstrip() not in page \
                    or "Sello de la asociación" not in page:
                failures.append("printed page %d is not the whole certificate of %s" % (i, tattoo))
    return pages


def stop_on_failures(failures):
    """Prints the first 60 faults and exits 1 when there are any."""
    if failures:
        for f in failures[:60]:
            print("FAIL:", f)
        print("%d faults" % len(failures))
        sys.exit(1)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--sample", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    browser = headless_chromium.find()

    out = os.path.abspath(args.out)
    herd = os.path.join(out, "herd")
    shutil.rmtree(herd, ignore_errors=True)
    os.makedirs(herd)
    shutil.copyfile(args.sample, os.path.join(herd, "genea.txt"))
    for name in ("ordena", "recodifica", "certificados"):
        run(args.bin, name, herd)
    animals, order = sorted_list(herd)
    page = os.path.join(herd, "certificados.html")

    failures = []
    driver, profile = browser.start(A4_WIDTH_PX, 1123)
    try:
        driver.get("file://" + page)
        errors = headless_chromium.severe_console_messages(driver)
        if errors:
            failures.append("console errors: %s" % errors)
        got = driver.execute_script(PAGE_JS)
        if got["scripts"] or got["resources"]:
            failures.append("the page has %d scripts and loads %s" % (got["scripts"], got["resources"]))
        on_pages = sorted({c["tattoo"] for c in got["certificates"]} |
                          {b["tattoo"] for c in got["certificates"] for b in c["boxes"] if not b["unknown"]})
        full = {t.rstrip(): t for t in animals}
        f_of = mating_program_f(args.bin, herd, [full.get(t, t) for t in on_pages])
        active = check_certificates(got["certificates"], animals, order, f_of, failures)
        if not active:
            failures.append("the sample herd has no active animal")

        for width in (A4_WIDTH_PX, PRINT_WIDTH_PX):
            driver.set_window_size(width, 1123)
            for problem in driver.execute_script(LAYOUT_JS)[:20]:
                failures.append("at %d px: %s" % (width, problem))

        driver.set_window_size(A4_WIDTH_PX, 1123)
        bottom = driver.execute_script(
            "const s = document.querySelectorAll('section.certificado');"
            "return Math.ceil(s[Math.min(1, s.length - 1)].getBoundingClientRect().bottom + window.scrollY);")
        driver.set_window_size(A4_WIDTH_PX, bottom + 140)
        driver.save_screenshot(os.path.join(out, "certificados-pagina.png"))
    finally:
        browser.stop(driver, profile)

    pdf_path = os.path.join(out, "certificados.pdf")
    browser.print_to_pdf(page, pdf_path)
    pages = check_pdf(pdf_path, active, failures)

    stop_on_failures(failures)
    print("certificados.html: %d certificates, %d animals whose F apareamientos gave; %d printed A4 pages; "
          "screenshot %s" % (len(active), len(f_of), pages, os.path.join(out, "certificados-pagina.png")))


if __name__ == "__main__":
    main()
