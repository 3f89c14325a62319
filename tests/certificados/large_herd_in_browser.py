#!/usr/bin/env python3
"""The certificates of a 30,000-animal herd, every part opened in a real headless
chromium and every figure checked against genea.txt itself.

    large_herd_in_browser.py --bin BUILD_DIR --generator HERD_GENERATOR --out FOLDER
                             [--animals 30000] [--seed 7] [--print-part 2] [--edge-animals 3000]

Makes the herd with the herd generator in FOLDER/herd, runs ordena, recodifica
and certificados there (a certificate for every active animal: past 500 they
go into certificados_parte_N.html with certificados.html their index), opens
the index and every part through chromedriver and checks:
  - no console error on any page; the index links the parts in order, with the
    numbers of the certificates each holds, 500 a part;
  - one certificate per active animal of genea.txt, in the order of birth
    (animals born on one day in the order of genea.txt), numbered across the
    parts; on each, read from the rendered page: tattoo, crotal, sex, birth
    date, status and F, and the 14 ancestors' boxes, each with its tattoo,
    crotal, birth date and F, "desconocido" or "desconocida" (a dam) for an
    unknown one, and marked where one ancestor fills more than one box;
  - every figure from genea.txt alone: the parents from its parent fields (a
    parent is unknown when the field is blank or "0", or names no animal of
    genea.txt; a tattoo two animals share names the later born of them, as
    recodifica codes it), the dates from its date fields, and every F by the
    recursion of the tabular method on the pair (tests/support/pair_recursion.py),
    equal to the printed figure to its five decimals;
  - one part (--print-part) printed to PDF: as many A4 pages as it holds
    certificates (pdfinfo), page k the whole certificate k of the part (pdftotext).
The same checks, but the printing, on a small herd in FOLDER/herd-edge-cases
(--edge-animals, made with the generator's repeated tattoo) whose genea.txt the
test edits first: a blank sire field, a dam field naming no animal, and a
sire's tattoo given also to an older animal written after him in the file.
Keeps the herds' files and FOLDER/certificados_parte_P.pdf.
Without chromium the test is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse, math, os, re, shutil, subprocess, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
import headless_chromium  # noqa: E402
from pair_recursion import Relationships  # noqa: E402
from herd_lines import crlf  # noqa: E402
from certificates_in_browser import A4_WIDTH_PX, PAGE_JS, SEX, run, stop_on_failures  # noqa: E402

PART = 500  # certificates a part holds

INDEX_JS = """
return Array.from(document.querySelectorAll('ol.partes li')).map(li => ({
  href: li.querySelector('a') ? li.querySelector('a').getAttribute('href') : null, text: li.textContent}));
"""


def read_herd(path):
    """The animals of genea.txt in the order recodifica codes them (by birth date, one day's
    in file order), each a dict; sire and dam are indexes into that list, or None."""
    lines = [raw.rstrip(b"\r").decode("cp1252") for raw in open(path, "rb").read().split(b"\n")]
    animals = []
    for line in lines:
        if not line.strip():
            continue
        line = line.ljust(69)
        day, month, year = int(line[45:47]), int(line[48:50]), int(line[51:55])
        animals.append({"tattoo": line[0:11], "sire_field": line[15:26], "dam_field": line[30:41],
                        "date": (year, month, day), "birth": "%02d/%02d/%04d" % (day, month, year),
                        "active": line[57] == "1", "sex": line[68]})
    animals.sort(key=lambda a: a["date"])  # stable: one day's animals keep their order
    code_of = {}
    for i, a in enumerate(animals):
        code_of[a["tattoo"]] = i  # of a shared tattoo, the later born
    for a in animals:
        for field, parent in (("sire_field", "sire"), ("dam_field", "dam")):
            name = a[field]
            a[parent] = None if name.strip() in ("", "0") else code_of.get(name)
    return animals


def chart(animals, i):
    """Chart positions 1..15 (the sire of k is 2k, its dam 2k+1) -> index or None."""
    pos = {1: i}
    for k in range(1, 8):
        here = animals[pos[k]] if pos[k] is not None else None
        pos[2 * k] = here["sire"] if here else None
        pos[2 * k + 1] = here["dam"] if here else None
    return pos


def share(pos, generation):
    first = 1 << generation
    tenths = sum(1 for p in range(first, 2 * first) if pos[p] is not None) * 1000 >> generation
    return "%d %%" % (tenths // 10) if tenths % 10 == 0 else "%d,%d %%" % (tenths // 10, tenths % 10)


def f_agrees(printed, exact):
    try:
        value = float(printed.replace(",", "."))
    except (AttributeError, ValueError):
        return False
    return re.fullmatch(r"\d,\d{5}", printed) is not None and abs(value - exact) <= 0.5e-5 + 1e-12


def check_certificate(c, number, total, animals, i, rel, failures):
    a = animals[i]
    where = "certificate %d (%s)" % (number, a["tattoo"].rstrip())
    pos = chart(animals, i)
    want = {"tattoo": a["tattoo"].rstrip(), "crotal": a["tattoo"][5:].strip(),
            "sex": SEX.get(a["sex"], "sin indicar"), "birth": a["birth"], "status": "Activo",
            "known": [share(pos, g) for g in (1, 2, 3)]}
    for key, value in want.items():
        if c[key] != value:
            failures.append("%s: %s is %r, genea.txt gives %r" % (where, key, c[key], value))
    exact = rel.a(i, i) - 1
    if not f_agrees(c["f"], exact):
        failures.append("%s: F is %r, the whole pedigree of genea.txt gives %.8f" % (where, c["f"], exact))
    if "Certificado %d de %d" % (number, total) not in (c["emission"] or ""):
        failures.append("%s: numbered %r, expected %d of %d" % (where, c["emission"], number, total))
    if [b["position"] for b in c["boxes"]] != list(range(2, 16)):
        failures.append("%s: boxes %r" % (where, [b["position"] for b in c["boxes"]]))
        return
    in_boxes = [pos[p] for p in range(2, 16) if pos[p] is not None]
    for b in c["boxes"]:
        p, k = b["position"], pos[b["position"]]
        if k is None:
            box_want = {"unknown": True, "tattoo": "desconocida" if p % 2 else "desconocido",
                        "crotal": None, "birth": None, "f": None, "repeated": False}
        else:
            t = animals[k]["tattoo"]
            box_want = {"unknown": False, "tattoo": t.rstrip(), "crotal": t[5:].strip(),
                        "birth": animals[k]["birth"], "repeated": in_boxes.count(k) > 1}
            exact = rel.a(k, k) - 1
            if not f_agrees(b["f"], exact):
                failures.append("%s, box %d (%s): F is %r, the whole pedigree gives %.8f" %
                                (where, p, t.rstrip(), b["f"], exact))
        for key, value in box_want.items():
            if b[key] != value:
                failures.append("%s, box %d: %s is %r, genea.txt gives %r" % (where, p, key, b[key], value))


def check_printed_part(pdf_path, first, tattoos, total, failures):
    if not shutil.which("pdfinfo") or not shutil.which("pdftotext"):
        if os.environ.get("CI") == "true":
            failures.append("pdfinfo or pdftotext is missing (poppler-utils, tools/install-deps.sh)")
        return 0
    if not os.path.exists(pdf_path):
        failures.append("chromium printed no %s" % pdf_path)
        return 0
    info = subprocess.run(["pdfinfo", pdf_path], capture_output=True, text=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    if pages != len(tattoos):
        failures.append("%s: %d printed pages for %d certificates" % (os.path.basename(pdf_path), pages, len(tattoos)))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    if not size or abs(float(size.group(1)) - 595.3) > 2 or abs(float(size.group(2)) - 841.9) > 2:
        failures.append("%s is not printed on A4 portrait: %s" % (os.path.basename(pdf_path), size and size.group(0)))
    text = subprocess.run(["pdftotext", "-layout", pdf_path, "-"], capture_output=True).stdout.decode("utf-8")
    for k, (page, tattoo) in enumerate(zip(text.split("\f"), tattoos)):
        if "Certificado %d de %d" % (first + k, total) not in page or tattoo.rstrip() not in page \
                or "Sello de la asociación" not in page:
            failures.append("printed page %d is not the whole certificate %d (%s)" %
                            (k + 1, first + k, tattoo.rstrip()))
    return pages


def edge_cases(path):
    """Gives genea.txt the parent fields the chain must read as genea.txt means them: a
    blank sire field, a dam field naming no animal, and a sire's tattoo that an animal
    born before him also carries, written after him in the file (the sire is the later
    born, so he stays the parent). Returns what it did, in words."""
    lines = [raw.rstrip(b"\r").decode("cp1252") for raw in open(path, "rb").read().split(b"\n") if raw.strip()]
    tattoos = {l[0:11] for l in lines}
    named = {l[f:f + 11] for l in lines for f in (15, 30)}
    date = lambda l: (int(l[51:55]), int(l[48:50]), int(l[45:47]))
    bred = [k for k, l in enumerate(lines) if l[57] == "1" and l[15:26] in tattoos and l[30:41] in tattoos]
    a, b, c = bred[:3]
    said = (lines[a][0:11].rstrip(), lines[b][0:11].rstrip())
    lines[a] = lines[a][:15] + " " * 11 + lines[a][26:]
    outside = "ZZ000000000"
    assert outside not in tattoos
    lines[b] = lines[b][:30] + outside + lines[b][41:]
    sire = lines[c][15:26]
    born = date(next(l for l in lines if l[0:11] == sire))
    y = next(k for k, l in enumerate(lines) if l[57] != "1" and l[0:11] not in named and date(l) < born
             and l[15:26] != sire and l[30:41] != sire)
    twin = sire + lines.pop(y)[11:]
    lines.append(twin)
    open(path, "wb").write(crlf(lines))
    return "the sire of %s blank, the dam of %s %s, %s also an older animal's tattoo" % (
        said[0], said[1], outside, sire.rstrip())


def check_herd(driver, herd, failures):
    """Opens the index and every part of certificados in the herd's folder and checks every
    certificate against its genea.txt. Returns the animals, the active ones in code order,
    the parts and the relationships."""
    animals = read_herd(os.path.join(herd, "genea.txt"))
    rel = Relationships({i: (a["sire"], a["dam"]) for i, a in enumerate(animals)})
    active = [i for i, a in enumerate(animals) if a["active"]]
    total = len(active)
    parts = math.ceil(total / PART) if total > PART else 0
    pages = ["certificados_parte_%d.html" % n for n in range(1, parts + 1)] or ["certificados.html"]
    if parts:
        driver.get("file://" + os.path.join(herd, "certificados.html"))
        errors = headless_chromium.severe_console_messages(driver)
        if errors:
            failures.append("certificados.html: console errors %s" % errors)
        want_index = [(page, "certificados %d a %d" % (n * PART + 1, min((n + 1) * PART, total)))
                      for n, page in enumerate(pages)]
        got_index = [(li["href"], li["text"].split(": ", 1)[-1].strip()) for li in driver.execute_script(INDEX_JS)]
        if got_index != want_index:
            failures.append("certificados.html lists %s, expected %s" % (got_index, want_index))
        if os.path.exists(os.path.join(herd, "certificados_parte_%d.html" % (parts + 1))):
            failures.append("a part beyond the %d of the index" % parts)
    for n, page in enumerate(pages):
        driver.get("file://" + os.path.join(herd, page))
        errors = headless_chromium.severe_console_messages(driver)
        if errors:
            failures.append("%s: console errors %s" % (page, errors))
        got = driver.execute_script(PAGE_JS)["certificates"]
        mine = active[n * PART:(n + 1) * PART]
        if len(got) != len(mine):
            failures.append("%s holds %d certificates, expected %d" % (page, len(got), len(mine)))
        for k, (c, i) in enumerate(zip(got, mine)):
            check_certificate(c, n * PART + k + 1, total, animals, i, rel, failures)
    return animals, active, parts, rel


def make_herd(args, folder, animals, fault=None):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    subprocess.run([args.generator, "--animals", str(animals), "--seed", str(args.seed), "--output-dir", folder]
                   + (["--fault", fault] if fault else []), check=True, capture_output=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--generator", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--animals", type=int, default=30000)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--print-part", type=int, default=2)
    ap.add_argument("--edge-animals", type=int, default=3000)
    args = ap.parse_args()

    browser = headless_chromium.find()
    started = time.time()

    out = os.path.abspath(args.out)
    herd, edge = os.path.join(out, "herd"), os.path.join(out, "herd-edge-cases")
    make_herd(args, herd, args.animals)
    make_herd(args, edge, args.edge_animals, "repeated-tattoo")
    edits = edge_cases(os.path.join(edge, "genea.txt"))
    for folder in (herd, edge):
        for name in ("ordena", "recodifica", "certificados"):
            run(args.bin, name, folder)

    failures = []
    driver, profile = browser.start(A4_WIDTH_PX, 1123)
    try:
        animals, active, parts, rel = check_herd(driver, herd, failures)
        edge_animals, edge_active, _, _ = check_herd(driver, edge, failures)
    finally:
        browser.stop(driver, profile)
    if parts < 2:
        failures.append("the herd has %d active animals, too few for parts" % len(active))

    p = args.print_part
    pdf_path = os.path.join(out, "certificados_parte_%d.pdf" % p)
    if os.path.exists(pdf_path):
        os.remove(pdf_path)
    browser.print_to_pdf(os.path.join(herd, "certificados_parte_%d.html" % p), pdf_path)
    mine = active[(p - 1) * PART:p * PART]
    pages = check_printed_part(pdf_path, (p - 1) * PART + 1, [animals[i]["tattoo"] for i in mine], len(active),
                               failures)

    stop_on_failures(failures)
    print("%d animals: %d certificates in %d parts checked in chromium against genea.txt (F of %d animals "
          "from the whole pedigree); part %d printed on %d A4 pages" %
          (len(animals), len(active), parts, sum(1 for x, y in rel.memo if x == y), p, pages))
    print("%d animals with a repeated tattoo, %s: %d certificates checked" %
          (len(edge_animals), edits, len(edge_active)))
    print("%.0f s" % (time.time() - started))


if __name__ == "__main__":
    main()
