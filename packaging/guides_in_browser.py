#!/usr/bin/env python3
"""The zip's guides, opened in a real headless chromium as staff open them.

    guides_in_browser.py --pages UNZIPPED/LibroGenealogico/guias --docs docs

For every page made from a guide of docs/ (Debian's chromium through
chromedriver and python3-selenium):
  - it loads from the file without a console error and reads as UTF-8: its
    first heading shows the guide's own title, accents included;
  - it shows one table for every table of the guide, each with a heading row
    and at least one row of data, and one code block for every fenced block;
  - nothing is wider than a window the width of an A4 page;
  - every link to another guide opens that guide's page.
Without chromium the check is skipped (exit 77), unless CI=true: then it fails.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
import headless_chromium  # noqa: E402

WINDOW = (794, 1123)  # A4 at 96 px per inch

PAGE_JS = """
const tables = [...document.querySelectorAll('table')].map(t => ({
  heads: t.querySelectorAll('thead th').length, rows: t.querySelectorAll('tbody tr').length}));
const doc = document.documentElement;
return {
  charset: document.characterSet,
  title: (document.querySelector('h1') || {textContent: ''}).textContent.trim(),
  tables: tables,
  blocks: document.querySelectorAll('pre > code').length,
  wide: doc.scrollWidth > doc.clientWidth,
  links: [...document.querySelectorAll('a[href]')].map(a => a.getAttribute('href')),
};
"""


def expected_of(guide_text):
    """What the Markdown source promises: its title, tables and fenced blocks."""
    title = re.search(r"^#\s+(.+)$", guide_text, re.M).group(1).strip()
    title = re.sub(r"`([^`]*)`", r"\1", title)
    tables = len(re.findall(r"^\s*\|[-|: ]+\|\s*$", guide_text, re.M))
    blocks = len(re.findall(r"^\s*```", guide_text, re.M)) // 2
    return title, tables, blocks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pages", required=True)
    parser.add_argument("--docs", required=True)
    args = parser.parse_args()

    browser = headless_chromium.find()
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print("FAILED:", message)

    pages = os.path.abspath(args.pages)
    driver, profile = browser.start(*WINDOW)
    try:
        for name in sorted(os.listdir(args.docs)):
            if not name.endswith(".md"):
                continue
            stem = name[:-3]
            title, tables, blocks = expected_of(open(os.path.join(args.docs, name), encoding="utf-8").read())
            driver.get("file://" + os.path.join(pages, stem + ".html"))
            errors = headless_chromium.severe_console_messages(driver)
            check(not errors, "%s.html: console errors %s" % (stem, errors))
            got = driver.execute_script(PAGE_JS)
            check(got["charset"] == "UTF-8", "%s.html reads as %s" % (stem, got["charset"]))
            check(got["title"] == title, "%s.html shows the title %r, the guide %r" % (stem, got["title"], title))
            check(len(got["tables"]) == tables, "%s.html shows %d tables, the guide has %d"
                  % (stem, len(got["tables"]), tables))
            check(all(t["heads"] > 0 and t["rows"] > 0 for t in got["tables"]),
                  "%s.html has a table without heading or rows: %s" % (stem, got["tables"]))
            check(got["blocks"] == blocks, "%s.html shows %d code blocks, the guide has %d"
                  % (stem, got["blocks"], blocks))
            check(not got["wide"], "%s.html is wider than an A4-wide window" % stem)
            for link in got["links"]:
                target = re.match(r"([A-Za-z0-9_-]+\.html)(#.*)?$", link)
                if not target:
                    continue
                driver.get("file://" + os.path.join(pages, target.group(1)))
                shown = driver.execute_script(PAGE_JS)["title"]
                check(bool(shown), "%s.html: the link %s opens no guide" % (stem, link))
    finally:
        browser.stop(driver, profile)
    if failures:
        print("guides_in_browser: %d check(s) failed" % len(failures))
        return 1
    print("guides_in_browser: every guide reads right in chromium")
    return 0


if __name__ == "__main__":
    sys.exit(main())
