"""What a printed PDF holds at the foot of each page, seen as an image.

    feet = lowest_ink(pdf_path)            # per page, the lowest inked row, mm from the top
    marked = pages_inked_below(pdf_path, 280)  # the pages (from 1) with ink below 280 mm

Each page is rendered by pdftoppm (poppler-utils) at 30 dots per inch in grey
and scanned from the bottom for the first row with a dark dot. On an A4 sheet
with margins of 12 mm nothing may be inked below 285 mm; a mark there is what
spills from the next page (a heading's accents printed at the foot of the page
before).
"""
import glob, os, shutil, subprocess, tempfile

DOTS_PER_INCH = 30
DARK = 200  # grey level (0 black, 255 white) below which a dot is ink


def pgm(path):
    data = open(path, "rb").read()
    magic, width, height, _, pixels = data.split(None, 4)
    width, height = int(width), int(height)
    return width, height, pixels[-width * height:]


def lowest_ink(pdf_path):
    """For each page, in order, the lowest inked row in mm from the top (-1 for a blank page)."""
    folder = tempfile.mkdtemp(prefix="printed-pages-")
    try:
        subprocess.run(["pdftoppm", "-r", str(DOTS_PER_INCH), "-gray", pdf_path, os.path.join(folder, "p")],
                       check=True, capture_output=True)
        feet = []
        for path in sorted(glob.glob(os.path.join(folder, "p-*.pgm"))):
            width, height, pixels = pgm(path)
            lowest = next((y for y in range(height - 1, -1, -1)
                           if min(pixels[y * width:(y + 1) * width]) < DARK), -1)
            feet.append(lowest * 25.4 / DOTS_PER_INCH if lowest >= 0 else -1)
        return feet
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def pages_inked_below(pdf_path, millimetres):
    return [page for page, foot in enumerate(lowest_ink(pdf_path), start=1) if foot > millimetres]
