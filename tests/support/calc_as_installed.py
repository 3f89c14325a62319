"""A CSV file of the suite opened in LibreOffice Calc as staff open it: by
double-click, with the import options Calc ships with.

A double-click shows Calc's text import dialog filled with the defaults of the
installed registry (main.xcd, group CSVImport): on Debian's Calc 7.4 fields
split at ",", ";" and a tab, '"' around texts, no formula evaluated ("Evaluar
fórmulas" off), quoted fields not forced to text, no special numbers (dates,
times) detected, spaces kept. Those defaults are read here from the registry
of the Calc that runs the test and given to a headless Calc as its import
options, so that it imports as the dialog would. The two defaults that stand
for the computer ("the system's character set", "the system's language") are
those of the staff's Spanish Windows: Windows-1252 and Spanish (Spain).

    soffice = find_soffice()                    # exits 77 without Calc (1 in CI)
    options = shipped_import_options()          # "CSV:44/59/9,34,1,1,,3082,false,..."
    fods = open_in_calc(soffice, "cubriciones.csv", folder)
    for row in sheet_rows(fods): ...            # (kind, value, text) per cell
"""
import os, shutil, subprocess, sys, tempfile
import xml.etree.ElementTree as ET

OOR = "http://openoffice.org/2001/registry"
REGISTRIES = ["/usr/lib/libreoffice/share/registry/main.xcd",
              "/opt/libreoffice/share/registry/main.xcd"]
WINDOWS_1252 = 1     # the character set of a Spanish Windows, as Calc numbers it
SPANISH_SPAIN = 3082  # its language
NS = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
      "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0"}


def shipped_defaults():
    """The CSVImport defaults of the installed Calc, by name (texts as written)."""
    for path in REGISTRIES:
        if not os.path.exists(path):
            continue
        for component in ET.parse(path).getroot():
            if component.get("{%s}name" % OOR) != "Calc" or not component.tag.endswith("component-schema"):
                continue
            for group in component.iter("group"):
                if group.get("{%s}name" % OOR) == "CSVImport":
                    return {p.get("{%s}name" % OOR): (p.findtext("value") or "") for p in group.findall("prop")}
    raise SystemExit("calc_as_installed: no CSVImport defaults in %s" % " or ".join(REGISTRIES))


def shipped_import_options():
    """The import options of Calc's CSV filter that the dialog's defaults amount to."""
    d = shipped_defaults()
    separators = "/".join(str(ord(c)) for c in d["Separators"])
    if d["MergeDelimiters"] == "true":
        separators += "/MRG"
    charset = WINDOWS_1252 if int(d["CharSet"]) < 0 else int(d["CharSet"])
    language = SPANISH_SPAIN if int(d["Language"]) == 0 else int(d["Language"])
    # Tokens: separators, text delimiter, character set, first row, column
    # kinds (none: standard), language, quoted field as text, detect special
    # numbers, two of export, remove spaces, one of export, evaluate formulas.
    tokens = [separators, str(ord(d["TextSeparators"][0])), str(charset), d["FromRow"], "", str(language),
              d["QuotedFieldAsText"], d["DetectSpecialNumbers"], "false", "false", d["RemoveSpace"], "false",
              d["EvaluateFormulas"]]
    return "CSV:" + ",".join(tokens)


def find_soffice():
    """LibreOffice's program; without it the test is skipped (exit 77), except
    in CI (CI=true), where that fails."""
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice:
        return soffice
    if os.environ.get("CI") == "true":
        print("FAIL: LibreOffice is missing (libreoffice-calc-nogui, tools/install-deps.sh)")
        sys.exit(1)
    print("SKIP: LibreOffice Calc is not installed (libreoffice-calc-nogui)")
    sys.exit(77)


def open_in_calc(soffice, csv_path, out_dir):
    """Has a headless Calc with a fresh profile import the file with the shipped
    options and save it as a flat OpenDocument sheet; gives its path (or None)."""
    profile = tempfile.mkdtemp(prefix="calc-profile-")
    try:
        subprocess.run([soffice, "--headless", "--norestore", "-env:UserInstallation=file://" + profile,
                        "--infilter=" + shipped_import_options(), "--convert-to", "fods", "--outdir", out_dir,
                        csv_path], capture_output=True, timeout=240)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    fods = os.path.join(out_dir, os.path.splitext(os.path.basename(csv_path))[0] + ".fods")
    return fods if os.path.exists(fods) else None


def paragraph_text(p):
    """The text of a cell's paragraph, its runs of blanks and its tabs included."""
    out = [p.text or ""]
    for child in p:
        if child.tag == "{%s}s" % NS["text"]:
            out.append(" " * int(child.get("{%s}c" % NS["text"], "1")))
        elif child.tag == "{%s}tab" % NS["text"]:
            out.append("\t")
        else:
            out.append(paragraph_text(child))
        out.append(child.tail or "")
    return "".join(out)


def sheet_rows(fods, widest=64):
    """The rows of the first sheet, each a list of (kind, value, text) per cell:
    kind "float", "date", "string" or None for an empty cell; trailing empty
    cells and empty rows left out."""
    sheet = ET.parse(fods).getroot().find(".//table:table", NS)
    rows = []
    for row in sheet.findall("table:table-row", NS):
        cells = []
        for cell in row:
            if cell.tag not in ("{%s}table-cell" % NS["table"], "{%s}covered-table-cell" % NS["table"]):
                continue
            kind = cell.get("{%s}value-type" % NS["office"])
            value = cell.get("{%s}value" % NS["office"]) or cell.get("{%s}date-value" % NS["office"])
            text = "\n".join(paragraph_text(p) for p in cell.findall("text:p", NS))
            repeat = int(cell.get("{%s}number-columns-repeated" % NS["table"], "1"))
            cells += [(kind, value, text)] * min(repeat, widest)
        while cells and cells[-1][0] is None:
            cells.pop()
        if cells:
            rows += [cells] * int(row.get("{%s}number-rows-repeated" % NS["table"], "1"))
    return rows
