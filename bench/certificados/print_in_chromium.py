#!/usr/bin/env python3
"""How many certificates headless chromium prints to PDF, and how long it takes.

    print_in_chromium.py --build BUILD_DIR [--counts 250,500,1000,...] [--timeout S]

Makes the 5000-animal herd with every animal active (as bench_certificados.py
does), has certificados write the certificates of the first N of them
(certificados.txt), and prints certificados.html to PDF in headless chromium as
the browser test does, once for each N (each part page when certificados
splits them). For each: the wall time, whether a PDF came out within the time
allowed, its pages (pdfinfo) against N, and how many pages have ink at their
foot, below 280 mm (what spills from the next page). The
number of certificates that certificados puts in one page comes from these
figures.
"""
import argparse, os, re, shutil, subprocess, sys, tempfile, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))
import bench_certificados  # noqa: E402
import headless_chromium  # noqa: E402
import printed_pages  # noqa: E402


def pdf_pages(path):
    if not os.path.exists(path):
        return 0
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    found = re.search(r"^Pages:\s+(\d+)", info, re.M)
    return int(found.group(1)) if found else 0


def print_page(chromium, page, pdf, timeout):
    profile = tempfile.mkdtemp(prefix="chromium-profile-")
    start = time.monotonic()
    try:
        subprocess.run([chromium] + headless_chromium.FLAGS + ["--user-data-dir=" + profile, "--no-pdf-header-footer",
                                                               "--print-to-pdf=" + pdf, "file://" + page],
                       capture_output=True, timeout=timeout)
        ended = True
    except subprocess.TimeoutExpired:
        ended = False
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    return time.monotonic() - start, ended


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--counts", default="250,500,1000,1500,2000,3000,5000")
    ap.add_argument("--timeout", type=float, default=900)
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("chromium is missing")
        return 1
    work = tempfile.mkdtemp(prefix="print-certificados-")
    try:
        bench_certificados.all_active_herd(build, work)
        tattoos = [l[30:41] for l in open(os.path.join(work, "genea.dat"), "rb").read().split(b"\r\n") if l]
        for count in [int(c) for c in args.counts.split(",")]:
            open(os.path.join(work, "certificados.txt"), "wb").write(b"".join(t + b"\r\n" for t in tattoos[:count]))
            bench_certificados.run(os.path.join(build, "certificados", "certificados"), work)
            pages = sorted(n for n in os.listdir(work) if re.fullmatch(r"certificados.*\.html", n))
            for name in pages:
                page = os.path.join(work, name)
                pdf = page[:-5] + ".pdf"
                if os.path.exists(pdf):
                    os.remove(pdf)
                seconds, ended = print_page(chromium, page, pdf, args.timeout)
                pages = pdf_pages(pdf)
                marked = printed_pages.pages_inked_below(pdf, 280) if pages else []
                print("%5d certificates  %-28s %5.1f MB  %7.1f s  %s  %d PDF pages, %d with ink at the foot%s" %
                      (count, name, os.path.getsize(page) / 1e6, seconds, "ended" if ended else "TIMED OUT",
                       pages, len(marked), " (from page %d)" % marked[0] if marked else ""), flush=True)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main())
