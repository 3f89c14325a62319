#!/usr/bin/env python3
"""The menu numbers and the section numbers the guides quote are the ones the
programs and the guides show.

    guides_quote_the_programs.py --libro PATH --apareamientos PATH --root PROJECT_DIR

Runs libro (no keyboard, an empty folder) and apareamientos (its sample
genea.dat and quit keys from its program.json) and reads their menus: each
choice's number and text, and the number of SALIR. Then, in README.md and every
guide of docs/:
  - a copy of a menu (a code block with "N - SALIR") is the whole menu of the
    program whose choices it shares, every number and text, as it shows it;
  - "**N** sale de libro" and "opción N (SALIR)" give libro's SALIR number;
    "**Opción N** ejecuta `PROGRAMA`" and "opción N de libro (PROGRAMA)" name a
    choice that runs that program; "la opción N de libro" names a choice of it;
  - a heading "#### ... (opción N)" quotes a choice of apareamientos' menu;
  - every "apartado N", "sección N" or "section N" names a heading of the guide
    it points to (its own, or the staff's guide, docs/guia.md, when it says
    "de la guía" or is the README); when that heading is a program's (its first
    word, or the word after "Mensajes de", is a program of programs.txt), the
    paragraph or table row that quotes it names that program.
And every quoted title of a guide's section in the programs' messages
(apartado "...") is a heading of docs/guia.md.
As programs are added to libro's menu the numbers move, and this test shows
which quotation of the guides did not follow.
"""
import argparse, glob, json, os, re, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import programs as suite  # noqa: E402

NUMBER = r"\d+(?:\.\d+)*(?![\d.]*\d)"
REFERENCE = re.compile(r"(?:apartados?|secci[oó]n(?:es)?|sections?)\s+(%s(?:(?:,\s*|\s+y\s+|\s+and\s+)%s)*)" %
                       (NUMBER, NUMBER))
TO_GUIDE = re.compile(r"^[^.;|]{0,12}de la (?:\[gu[ií]a\]|gu[ií]a)")


def menu_of(exe, files=None, keys=b""):
    """The menu a program shows: its choices (number, text) and SALIR's number."""
    folder = tempfile.mkdtemp(prefix="menu-")
    try:
        for name, data in (files or {}).items():
            open(os.path.join(folder, name), "wb").write(data)
        p = subprocess.run([os.path.abspath(exe)], cwd=folder, input=keys, capture_output=True, timeout=60)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    screen = p.stdout.decode("cp1252")
    choices = [(int(n), text.strip()) for n, text in re.findall(r"^\s+(\d+) - (.+)$", screen, re.M)]
    leave = [n for n, text in choices if text == "SALIR"]
    if not choices or len(leave) != 1:
        raise SystemExit("FAIL: no menu on the screen of %s:\n%s" % (exe, screen))
    return [(n, t) for n, t in choices if t != "SALIR"], leave[0]


def mating_menu(exe, root):
    facts = json.load(open(os.path.join(root, "apareamientos", "program.json"), encoding="utf-8"))
    genea = "".join(line + "\r\n" for line in facts["sample"]).encode("cp1252")
    return menu_of(exe, {"genea.dat": genea}, facts["quit"].encode("cp1252"))


def outside_code(text):
    return re.sub(r"```.*?```", "", text, flags=re.S)


def headings(text):
    """Section numbers of a guide's headings ('4.7', '6', ...) with their titles."""
    out = {}
    for hashes, number, title in re.findall(r"^(#{1,4}) (\d+(?:\.\d+)*)\.? (.+)$", text, re.M):
        out[number] = title
    return out


def blocks(text):
    """Paragraphs, table rows and list items: what a reference is read within."""
    out = []
    for paragraph in re.split(r"\n\s*\n", text):
        lines = paragraph.split("\n")
        if all(l.startswith("|") for l in lines if l.strip()):
            out += lines
        else:
            out.append(paragraph)
    return out


def program_of(title, programs):
    words = re.findall(r"[\wáéíóúñ]+", title)
    if words and words[0] in programs:
        return words[0]
    if len(words) >= 3 and words[0] == "Mensajes" and words[1] == "de" and words[2] in programs:
        return words[2]
    return None


def check_menu_copies(name, text, menus, failures):
    """A code block with "N - SALIR" is a copy of the menu of the program whose choices it shares."""
    for block in re.findall(r"```[^\n]*\n(.*?)```", text, re.S):
        shown = [(int(n), t.strip()) for n, t in re.findall(r"^\s+(\d+) - (.+?)\s*$", block, re.M)]
        if not any(t == "SALIR" for _, t in shown):
            continue
        texts = {t for _, t in shown}
        program, (choices, leave) = max(menus.items(), key=lambda m: len(texts & {t for _, t in m[1][0]}))
        if shown != choices + [(leave, "SALIR")]:
            failures.append("%s: a copy of %s's menu %r is not the one %s shows, %r" %
                            (name, program, shown, program, choices + [(leave, "SALIR")]))


def check_libro_quotes(name, text, menu, leave, failures):
    by_number = dict(menu)
    prose = outside_code(text)
    for n in re.findall(r"\*\*(\d+)\*\* sale de libro|opción (\d+) \(SALIR\)", prose):
        number = int(next(x for x in n if x))
        if number != leave:
            failures.append("%s: quotes %d as leaving libro; libro's menu has %d - SALIR" % (name, number, leave))
    runs = re.compile(r"\*\*Opción (\d+)\*\* ejecuta `(\w+)`|opción (\d+) de libro \((\w+)\)")
    for number, program in [(a or c, b or d) for a, b, c, d in runs.findall(prose)]:
        choice = by_number.get(int(number), "")
        if "(" + program not in choice and " " + program not in choice:
            failures.append("%s: option %s quoted as running %s; libro's %s is %r" %
                            (name, number, program, number, choice or "no choice"))
    for number in re.findall(r"opción (\d+) (?:de|del menú de) libro", prose):
        if int(number) not in by_number:
            failures.append("%s: option %s of libro quoted; libro's menu has 1 to %d" % (name, number, len(menu)))


def check_mating_quotes(name, text, menu, failures):
    """The headings of the mating program's options quote choices of its menu."""
    numbers = {n for n, _ in menu}
    for title, listed in re.findall(r"^#### (.+) \(opci(?:ón|ones) ([\d, y]+)\)$", text, re.M):
        for number in re.findall(r"\d+", listed):
            if int(number) not in numbers:
                failures.append("%s: heading %r quotes option %s; apareamientos' menu has %r" %
                                (name, title, number, sorted(numbers)))


def check_section_quotes(name, text, guides, programs, failures):
    own = headings(text)
    for block in blocks(text):
        for match in REFERENCE.finditer(block):
            to_guide = name == "README.md" or bool(TO_GUIDE.match(block[match.end():]))
            target_name = "docs/guia.md" if to_guide else name
            target = guides["docs/guia.md"] if to_guide else own
            for number in re.findall(NUMBER, match.group(1)):
                quoted = block[max(0, match.start() - 80):match.end() + 20]
                if number not in target:
                    failures.append("%s: quotes section %s of %s, which has no such heading: %r" %
                                    (name, number, target_name, quoted))
                    continue
                program = program_of(target[number], programs)
                if program and not re.search(r"\b%s\b" % program, block):
                    failures.append("%s: quotes section %s of %s (%s) where it does not speak of %s: %r" %
                                    (name, number, target_name, target[number], program, quoted))


def check_messages(root, guide, failures):
    titles = set(headings(guide).values())
    for path in glob.glob(os.path.join(root, "*", "*.cpp")):
        source = open(path, encoding="utf-8").read()
        for title in re.findall(r'apartado \\"([^"\\]+)\\"', source):
            if title not in titles:
                failures.append("%s: a message quotes the guide's section %r, which is not a heading of "
                                "docs/guia.md" % (os.path.relpath(path, root), title))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--libro", required=True)
    ap.add_argument("--apareamientos", required=True)
    ap.add_argument("--root", required=True)
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    programs = suite.names()
    menus = {"libro": menu_of(args.libro), "apareamientos": mating_menu(args.apareamientos, root)}
    texts = {"README.md": open(os.path.join(root, "README.md"), encoding="utf-8").read()}
    for path in sorted(glob.glob(os.path.join(root, "docs", "*.md"))):
        texts["docs/" + os.path.basename(path)] = open(path, encoding="utf-8").read()
    guides = {name: headings(text) for name, text in texts.items()}
    failures = []
    for name, text in texts.items():
        check_menu_copies(name, text, menus, failures)
        check_libro_quotes(name, text, *menus["libro"], failures)
        check_mating_quotes(name, text, menus["apareamientos"][0], failures)
        check_section_quotes(name, text, guides, programs, failures)
    check_messages(root, texts["docs/guia.md"], failures)
    for f in failures:
        print("FAIL:", f)
    if failures:
        return 1
    print("guides: the menus of libro (%d - SALIR) and apareamientos (%d - SALIR) and every section quoted "
          "in %d files agree" % (menus["libro"][1], menus["apareamientos"][1], len(texts)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
