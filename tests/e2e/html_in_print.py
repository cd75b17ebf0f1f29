#!/usr/bin/env python3
"""The sheet printed by a real browser, measured from the PDF.

Debian's chromium, headless, prints the sheets of the given key maps to PDF
as a user's browser does, with its default margins and without its own
header and footer, on A4 and on US Letter (the document asks for landscape;
the paper is what a user picks in the print dialog, here a rule added to a
copy of the document). From each PDF, read with pdftotext -bbox
(poppler-utils), it checks:

  - every page is landscape, of the paper asked for;
  - the smallest text on every page is at least 6 pt. A word's box is as
    tall as its font's ascent and descent; the yardstick, a page of text at
    a known size in each generic font that the sheet uses, printed the same
    way, turns box heights into point sizes;
  - no word crosses a page's edge;
  - a file that binds a named key prints the card's keyboard, on one page and
    inside it: every cap's label of the card on the page of its first;
  - every page names the file at its top and says its number at its foot;
  - every page that shows rows of the index or of the list of records no
    keyboard shows repeats that table's head;
  - every command name and key name of the index and the tables stands
    whole on one line of the printed text;
  - the pages: a user's own map (the sample, 72 records) on one sheet of
    paper, 2 pages; a few bindings on 1; every named code bound to the
    longest names on at most 6; and 4,000 records that no keyboard shows on
    the pages their list needs: every page of the list but its first and
    its last as full as the fullest;
  - no word asks the reader to point at or hover over anything.

The document as it is, without a paper rule, prints landscape too.
Prints the page count and the smallest size of every PDF.

  html_in_print.py --binary BINDLIST --dir FIXTURES --sample DEFAULT_KMP [KMP ...]
Prints "skipped: ..." and exits 0 where chromium or pdftotext is missing.
"""
import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

from headless_chromium import chromium_command

FLOOR_PT = 6.0
PAPERS = {"A4": (841.89, 595.28), "Letter": (792.0, 612.0)}

# The most pages each map may take, on either paper; a map not named here
# takes what its list needs.
PAGE_LIMITS = {"sample": 2, "html_user_72": 2, "three_records": 1, "html_dense": 6}

# Words that only the card's keyboard prints: caps of keys that no other
# part of the sheet names.
CARD_WORDS = ("PrtSc", "ScrLk", "Pause", "Backspace", "Caps", "Num")

# Each table's head, told by words that only it holds.
TABLE_HEADS = {
    "index": "Command (id), on menu: keys",
    "bindings": "Flag words",
    "unshown": "Why",
}


class Printer:
    def __init__(self, work):
        self.work = work
        self.runs = 0

    def pdf(self, document, name):
        """Prints an HTML document (bytes) as a user's browser does; the PDF's path."""
        self.runs += 1
        page = os.path.join(self.work, name + ".html")
        out = os.path.join(self.work, name + ".pdf")
        with open(page, "wb") as f:
            f.write(document)
        subprocess.run(chromium_command(os.path.join(self.work, f"profile-{self.runs}")) +
                       ["--no-pdf-header-footer", f"--print-to-pdf={out}", "file://" + page],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=300)
        if not os.path.exists(out):
            raise RuntimeError(f"chromium printed no PDF of {name}")
        return out


def pdf_pages(path):
    """Each page as (width, height, [(x0, y0, x1, y1, word)]), words in the PDF's order."""
    text = subprocess.run(["pdftotext", "-bbox", path, "-"], stdout=subprocess.PIPE, check=True).stdout.decode()
    pages = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', text, re.S):
        words = [(float(a), float(b), float(c), float(d), html.unescape(w)) for a, b, c, d, w in re.findall(
            r'<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*?)</word>', page.group(3))]
        pages.append((float(page.group(1)), float(page.group(2)), words))
    return pages


def pdf_lines(path):
    """The printed text, page by page, as lines."""
    text = subprocess.run(["pdftotext", "-raw", path, "-"], stdout=subprocess.PIPE, check=True).stdout.decode()
    return text.split("\f")


def with_paper(document, paper):
    """The document with the paper that a user picks in the print dialog."""
    rule = f"<style>@page{{size:{paper} landscape}}</style>\n".encode()
    return document.replace(b"</head>", rule + b"</head>", 1)


# The yardstick: each generic font of the sheet at 20 pt, plain and bold;
# the largest box height per point makes the smallest size, on the safe side.
YARDSTICK = b"""<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>yardstick</title>
<style>@page{size:landscape}p{font-size:20pt;margin:0}</style></head><body>
<p style="font-family:sans-serif">Hxgp Ctrl-X</p><p style="font-family:sans-serif;font-weight:bold">Hxgp Ctrl-X</p>
<p style="font-family:monospace">Hxgp Ctrl-X</p><p style="font-family:monospace;font-weight:bold">Hxgp Ctrl-X</p>
<svg width="400" height="60" viewBox="0 0 400 60"><text x="0" y="40" style="font:20pt monospace">Hxgp</text>
<text x="200" y="40" style="font:bold 20pt sans-serif">Hxgp</text></svg></body></html>"""


def box_height_per_point(printer):
    heights = [w[3] - w[1] for _, _, words in pdf_pages(printer.pdf(YARDSTICK, "yardstick")) for w in words]
    if len(heights) != 10:
        raise RuntimeError(f"the yardstick printed {len(heights)} words, not 10")
    return max(heights) / 20.0


class Document:
    """What the sheet holds, read from its HTML: the printed keyboards'
    titles, the texts that stop a keyboard's words, and the names."""

    def __init__(self, text):
        self.text = text
        self.keyboards = []  # the title of each keyboard that paper shows, in order: none, the card has none
        self.card = '<svg class="card"' in text
        self.binds_named_key = '<svg class="keyboard"' in text
        self.stops = [html.unescape(t) for t in re.findall(r"<h[23]>([^<]*)</h[23]>", text)]
        self.names = set()
        for cell in re.findall(r'class="(?:k|c|c m)">([^<\n]*)', text):
            self.names.add(html.unescape(cell))
        # The words of the sections' headings and of the lines under them.
        self.intro_words = set()
        for intro in re.findall(r"<h2>([^<]*)</h2>\n<p>([^\n]*)</p>", text):
            self.intro_words.update(html.unescape(re.sub("<[^>]*>", "", " ".join(intro))).split())
        self.path = html.unescape(re.search(r"<h1>Key map (.*)</h1>", text).group(1))


def find_sequence(stream, words, start=0):
    """Positions in the stream of (page, word) where the words stand in a row."""
    found = []
    for at in range(start, len(stream) - len(words) + 1):
        if all(stream[at + i][1][4] == words[i] for i in range(len(words))):
            found.append(at)
    return found


def check_pdf(label, path, paper, document, ratio, failures):
    pages = pdf_pages(path)
    width, height = PAPERS[paper]
    smallest = []
    for number, (page_width, page_height, words) in enumerate(pages, 1):
        where = f"{label}, page {number}"
        if abs(page_width - width) > 1 or abs(page_height - height) > 1:
            failures.append(f"{where}: {page_width:.0f} by {page_height:.0f} pt, not {paper} landscape")
        if not words:
            failures.append(f"{where}: no text")
            continue
        for w in words:
            if w[0] < 0 or w[1] < 0 or w[2] > page_width or w[3] > page_height:
                failures.append(f"{where}: \"{w[4]}\" is cut by the page's edge ({w[0]:.0f},{w[1]:.0f} to "
                                f"{w[2]:.0f},{w[3]:.0f})")
                break
        size, word = min(((w[3] - w[1]) / ratio, w[4]) for w in words)
        smallest.append(size)
        if size < FLOOR_PT:
            failures.append(f"{where}: \"{word}\" is {size:.2f} pt, under {FLOOR_PT} pt")
        top = " ".join(w[4] for w in words if w[3] < 36)
        if f"Key map {document.path}" not in top and not top.startswith("Key map \u2026"):
            failures.append(f"{where}: its top does not name the file: {top[:80]!r}")
        foot = " ".join(w[4] for w in words if w[1] > page_height - 36)
        if f"Page {number} of {len(pages)}" not in foot:
            failures.append(f"{where}: its foot does not say \"Page {number} of {len(pages)}\": {foot[:80]!r}")

    # Paper cannot be pointed at: no word of the print asks for it.
    for number, (_, _, words) in enumerate(pages, 1):
        for word in words:
            if re.match(r"(point|hover)", word[4], re.I):
                failures.append(f"{label}, page {number}: \"{word[4]}\": paper is told to point or hover")

    # Every keyboard on one page, inside it, its title once.
    # The pages' words without their margins' (the file's name, the page's
    # number), wherever those stand.
    margin_words = len(f"Key map {document.path}".split())
    stream = []
    for number, (_, _, words) in enumerate(pages, 1):
        body = words
        if [w[4] for w in body[:2]] == ["Key", "map"]:
            body = body[margin_words:]
        if len(body) >= 4 and [w[4] for w in body[-4:]][::2] == ["Page", "of"]:
            body = body[:-4]
        stream += [(number, w) for w in body]
    stop_at = set()
    for text in document.stops + document.keyboards:
        for at in find_sequence(stream, text.split()):
            stop_at.add(at)
    # A title that ends another ("Ctrl + key" in "Shift + Ctrl + key") is
    # found where the longer one stands only.
    found_at = {title: find_sequence(stream, title.split()) for title in document.keyboards}
    covered = {at + i for title, places in found_at.items() for at in places for i in range(1, len(title.split()))}
    for title in document.keyboards:
        found = [at for at in found_at[title] if at not in covered]
        if len(found) != 1:
            failures.append(f"{label}: keyboard \"{title}\" printed {len(found)} times")
            continue
        start = found[0]
        end = min([at for at in stop_at if at > start] + [len(stream)])
        page = stream[start][0]
        page_width, page_height, _ = pages[page - 1]
        for number, w in stream[start:end]:
            if number != page:
                failures.append(f"{label}: keyboard \"{title}\" runs from page {page} onto page {number} "
                                f"(\"{w[4]}\")")
                break
            if w[0] < 0 or w[2] > page_width or w[1] < 0 or w[3] > page_height:
                failures.append(f"{label}: keyboard \"{title}\" crosses the edge of page {page} (\"{w[4]}\" "
                                f"at {w[0]:.0f},{w[1]:.0f})")
                break

    # The card: printed wherever the file binds a named key, whole on one
    # page and inside it.
    if document.binds_named_key and not document.card:
        failures.append(f"{label}: the file binds a named key, and no card is printed")
    if document.card:
        places = [(number, w) for number, (_, _, words) in enumerate(pages, 1) for w in words
                  if w[4] in CARD_WORDS]
        found = {w[4] for _, w in places}
        if found != set(CARD_WORDS):
            failures.append(f"{label}: the card's keys {sorted(set(CARD_WORDS) - found)} are not printed")
        elif len({number for number, _ in places}) != 1:
            failures.append(f"{label}: the card runs over pages {sorted({number for number, _ in places})}")
        else:
            page_width, page_height, _ = pages[places[0][0] - 1]
            for _, w in places:
                if w[0] < 0 or w[2] > page_width or w[1] < 0 or w[3] > page_height:
                    failures.append(f"{label}: the card's \"{w[4]}\" crosses the page's edge")

    # The tables' heads on every page that shows their rows.
    texts = pdf_lines(path)
    for section, head in TABLE_HEADS.items():
        rows = {"index": r'<tr><td><span class="c', "bindings": r'<tr id="b', "unshown": r'<tr id="u'}[section]
        if not re.search(rows, document.text):
            continue
        for number in section_page_range(document, pages, section):
            page_width, page_height, words = pages[number - 1]
            line = [(number, w) for w in words]
            heads = [words[at] for at in find_sequence(line, head.split())]
            # A page that holds the section's heading and no row yet.
            below = [w for w in words if 36 < w[1] < page_height - 36 and w[4] not in document.intro_words]
            if not heads and not below:
                continue
            if not heads:
                failures.append(f"{label}, page {number}: rows of the {section} table without its head")

    # The pages: at most the map's limit; a long list on the pages it needs.
    limit = PAGE_LIMITS.get(label.split(" on ")[0])
    if limit is not None and len(pages) > limit:
        failures.append(f"{label}: {len(pages)} pages, more than {limit}")
    if re.search(r'<tr id="u', document.text):
        list_pages = list(section_page_range(document, pages, "unshown"))
        lowest = {n: max((w[3] for w in pages[n - 1][2] if w[1] < pages[n - 1][1] - 36), default=0)
                  for n in list_pages}
        for number in list_pages[1:-1]:
            if lowest[number] < max(lowest.values()) - 12:
                failures.append(f"{label}, page {number}: the list of records no keyboard shows ends "
                                f"{max(lowest.values()) - lowest[number]:.0f} pt above the fullest page's end")

    # Every name whole on one printed line.
    lines = [line for page in texts for line in page.split("\n")]
    joined = "\n".join(lines)
    for name in sorted(document.names):
        if not re.search(r"(^|[ ,(>])" + re.escape(name) + r"($|[ ,)])", joined, re.M):
            failures.append(f"{label}: \"{name}\" is not whole on any printed line")
    return len(pages), min(smallest) if smallest else 0.0


SECTION_TITLES = {"index": "Command index", "bindings": "Every binding, in file order",
                  "unshown": "Not on a keyboard"}


def section_page_range(document, pages, section):
    """The pages from the section's heading to the next section's, or the end."""
    order = ["index", "bindings", "unshown"]
    heading_page = {}
    for name in order:
        for number, (_, _, words) in enumerate(pages, 1):
            if find_sequence([(number, w) for w in words], SECTION_TITLES[name].split()):
                heading_page.setdefault(name, number)
    start = heading_page.get(section)
    if start is None:
        return []
    later = [heading_page[n] for n in order[order.index(section) + 1:] if n in heading_page]
    end = later[0] - 1 if later else len(pages)
    return range(start, end + 1)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--sample", required=True)
    parser.add_argument("maps", nargs="*")
    options = parser.parse_args()
    for tool, package in (("chromium", "chromium"), ("pdftotext", "poppler-utils")):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (Debian's {package})")
            return 0
    work = tempfile.mkdtemp(prefix="bindlist-print-")
    try:
        return check(options, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(options, work):
    printer = Printer(work)
    ratio = box_height_per_point(printer)
    failures = []
    maps = [("sample", os.path.abspath(options.sample))]
    for name in options.maps:
        maps.append((name.removesuffix(".kmp"), os.path.join(options.dir, name)))
    binary = os.path.abspath(options.binary)
    for label, path in maps:
        # Run beside the file, so that the sheet names it as a user's would.
        document_bytes = subprocess.run([binary, "--html", os.path.basename(path)], cwd=os.path.dirname(path),
                                        stdout=subprocess.PIPE, check=True).stdout
        document = Document(document_bytes.decode("utf-8"))
        for paper in PAPERS:
            pdf = printer.pdf(with_paper(document_bytes, paper), f"{label}-{paper}")
            count, smallest = check_pdf(f"{label} on {paper}", pdf, paper, document, ratio, failures)
            print(f"{label} on {paper}: {count} pages, smallest text {smallest:.2f} pt")
        # As it is, with the paper of the system's locale: landscape.
        width, height, _ = pdf_pages(printer.pdf(document_bytes, f"{label}-as-it-is"))[0]
        if width <= height:
            failures.append(f"{label}: printed as it is, the page is {width:.0f} by {height:.0f} pt, not landscape")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
