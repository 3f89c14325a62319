#!/usr/bin/env python3
"""One guide in Markdown as a page of its own for the Windows zip.

    markdown_to_html.py [--cmark PATH] GUIDE.md PAGE.html

The guides are written in GitHub's Markdown, and Debian's cmark-gfm (the
CommonMark converter with GitHub's tables) turns them into HTML as GitHub
shows them: lists whose items hold code blocks or tables, tables inside list
items. Links to another guide (guia.md, guia.md#seccion) point to its page
(guia.html), and a guide named in the text (`demografia.md`, the text of such a
link) is named by its page, as staff have it; a path of the sources
(docs/guia.md) stays as it is. The page is UTF-8 and says so; it needs nothing
beside it.
"""
import argparse
import html
import os
import re
import subprocess

STYLE = """
body { font-family: "Segoe UI", Arial, sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em;
       line-height: 1.5; color: #222; }
h1, h2, h3 { color: #5a2d0c; }
code, pre { font-family: Consolas, "Courier New", monospace; background: #f4f1ec; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: 0.3em 0.6em; vertical-align: top; text-align: left; }
th { background: #efe7dc; }
"""


def page(source_text, cmark, guides=()):
    """`guides`: the names (without .md) of the guides that become pages beside this one."""
    body = subprocess.run([cmark, "--extension", "table", "--to", "html"], input=source_text.encode("utf-8"),
                          capture_output=True, check=True).stdout.decode("utf-8")
    body = re.sub(r'href="([A-Za-z0-9_-]+)\.md(#[^"]*)?"', lambda m: 'href="%s.html%s"' % (m.group(1), m.group(2) or ""),
                  body)
    if guides:
        named = r"(?<![\w/\\.-])(%s)\.md\b" % "|".join(re.escape(guide) for guide in guides)
        body = re.sub(named, r"\1.html", body)
    heading = re.search(r"^#\s+(.+)$", source_text, re.M)
    title = html.escape(heading.group(1).strip()) if heading else "Libro geneal\u00f3gico"
    return ("<!DOCTYPE html>\n<html lang=\"es\">\n<head>\n<meta charset=\"utf-8\">\n"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
            "<title>%s</title>\n<style>%s</style>\n</head>\n<body>\n%s\n</body>\n</html>\n" % (title, STYLE, body))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmark", default="cmark-gfm")
    parser.add_argument("guide")
    parser.add_argument("page")
    args = parser.parse_args()
    with open(args.guide, encoding="utf-8") as guide:
        text = guide.read()
    folder = os.path.dirname(os.path.abspath(args.guide))
    guides = sorted(name[:-3] for name in os.listdir(folder) if name.endswith(".md"))
    with open(args.page, "w", encoding="utf-8", newline="\r\n") as out:
        out.write(page(text, args.cmark, guides))


if __name__ == "__main__":
    main()
