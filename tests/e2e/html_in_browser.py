#!/usr/bin/env python3
"""The sheet on screen, in a real browser: found by its find, legible.

Debian's chromium, headless, lays out a copy of each sheet with a test-only
script after it, in a window of 1280 by 900 pixels and in one of 640, where
lines wrap most, in the light style and with the system's dark style. The
script checks, for every command name and key name of the index and of the
tables:

  - the browser's find (window.find, matching case) finds it, and the text
    it selects is the name;
  - it stands on one line: its text makes one box;
  - its text is at least 11 px;
that every link of the page lands on an element, and a repeat's link on
the record that holds its key code first; and that the body's text keeps a
contrast of at least 4.5 : 1 against the page in both styles, and that the
dark style is dark.

Then where people look at it: in windows of 1280 by 800 and 1366 by 768 (a
laptop's) and, loaded in a frame of 390 by 844 (a phone's; a headless
window is never narrower than 500 px), with its scroll bar drawn, it checks
that the page never scrolls sideways, that no element hides text sideways
(overflow that clips or scrolls), that every text shown is at least 9 px
and every command name at least 11 px, that every line of text lies inside
the window's width, and that every key that a keyboard shows is drawn
whole inside it; where no keyboard is shown, that every binding is in a
line of its layer; and at the laptop's sizes, that every keyboard is shown and
at most 1,240 px wide (the window less its margins and scroll bar).

  html_in_browser.py --binary BINDLIST --dir FIXTURES --sample DEFAULT_KMP [KMP ...]
Prints "skipped: ..." and exits 0 where chromium is not installed.
"""
import argparse
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

from headless_chromium import chromium_command

MEASURE = r"""
<pre id="measured"></pre>
<script>
const found = {names: 0, repeats: 0, faults: [], colours: []};
const seen = new Set();
const names = [...document.querySelectorAll("#index .k, #index .c, #bindings .k, #bindings .c, #unshown .k, #unshown .c")];
for (const element of names) {
  const name = element.textContent;
  const range = document.createRange();
  range.selectNodeContents(element);
  const boxes = [...range.getClientRects()].filter(r => r.width > 0);
  if (boxes.length !== 1) {
    found.faults.push(`"${name}" stands on ${boxes.length} lines`);
  }
  const size = parseFloat(getComputedStyle(element).fontSize);
  if (size < 11) {
    found.faults.push(`"${name}" is ${size} px`);
  }
  if (!seen.has(name)) {
    seen.add(name);
    window.getSelection().removeAllRanges();
    if (!window.find(name, true, false, true) || window.getSelection().toString() !== name) {
      found.faults.push(`find does not land on "${name}"`);
    }
  }
  found.names++;
}
// Every link lands on an element, and a repeat's on the record that holds
// its key code first, itself no repeat.
for (const link of document.querySelectorAll('a[href^="#"]')) {
  if (!document.getElementById(link.getAttribute("href").slice(1))) {
    found.faults.push(`a link to ${link.getAttribute("href")}, which no element holds`);
  }
}
for (const row of document.querySelectorAll("#bindings tbody tr, #unshown tbody tr")) {
  const link = row.cells[row.cells.length - 1].querySelector("a");
  if (!link) {
    continue;
  }
  const target = document.getElementById(link.getAttribute("href").slice(1));
  if (!target || target.cells[2].textContent !== row.cells[2].textContent ||
      target.cells[target.cells.length - 1].textContent.includes("repeat")) {
    found.faults.push(`record ${row.cells[0].textContent} repeats ${link.getAttribute("href")}, not its code's first`);
  }
  found.repeats++;
}
const style = getComputedStyle(document.body);
found.colours.push(style.color, style.backgroundColor);
document.getElementById("measured").textContent = JSON.stringify(found);
</script>
"""


# Measures the page in the frame (or the window) that it is loaded in, and
# writes the findings into the top document's <pre id="fit">.
FIT = r"""
<script>
window.addEventListener("load", () => {
const fit = {scrollWidth: document.documentElement.scrollWidth, width: document.documentElement.clientWidth,
             texts: 0, keys: 0, keyboards: 0, smallest: 1e9, smallestName: 1e9, faults: []};
const fault = text => { if (fit.faults.length < 40) fit.faults.push(text); };
const width = fit.width;
if (fit.scrollWidth > width) fault(`the page scrolls sideways: ${fit.scrollWidth} px in ${width}`);
for (const element of document.querySelectorAll("body *")) {
  const style = getComputedStyle(element);
  if (style.overflowX !== "visible" && element.scrollWidth > element.clientWidth + 1) {
    fault(`${element.tagName.toLowerCase()}.${element.className.baseVal ?? element.className} hides ` +
          `${element.scrollWidth - element.clientWidth} px sideways`);
  }
}
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  if (!node.textContent.trim() || node.parentElement.closest("script, style, title, pre#measured")) continue;
  const range = document.createRange();
  range.selectNodeContents(node);
  const boxes = [...range.getClientRects()].filter(r => r.width > 0 && r.height > 0);
  if (!boxes.length) continue;
  const parent = node.parentElement;
  const svg = parent.closest("svg");
  const scale = svg ? parent.getScreenCTM().a : 1;
  const size = parseFloat(getComputedStyle(parent).fontSize) * scale;
  const name = parent.matches(".nm, .c, .nm *, .c *");
  fit.texts++;
  fit.smallest = Math.min(fit.smallest, size);
  if (name) fit.smallestName = Math.min(fit.smallestName, size);
  const text = node.textContent.trim().slice(0, 40);
  if (size < (name ? 11 : 9)) fault(`"${text}" at ${size.toFixed(2)} px`);
  for (const r of boxes) {
    if (r.left < -0.5 || r.right > width + 0.5) {
      fault(`"${text}" from ${r.left.toFixed(1)} to ${r.right.toFixed(1)} px, outside ${width} px`);
      break;
    }
  }
}
fit.lines = [...document.querySelectorAll(".lines li")].filter(e => e.getClientRects().length).length;
for (const figure of document.querySelectorAll("svg.keyboard")) {
  if (!figure.getClientRects().length) continue;
  fit.keyboards++;
  const drawn = figure.getBoundingClientRect().width;
  if (drawn > 1240.5) fault(`${figure.id} is ${drawn} px wide, more than 1240`);
  for (const key of figure.querySelectorAll("g.key > rect")) {
    const r = key.getBoundingClientRect();
    fit.keys++;
    if (r.left < -0.5 || r.right > width + 0.5) {
      fault(`key ${key.parentElement.dataset.key} of ${figure.id} from ${r.left.toFixed(1)} to ` +
            `${r.right.toFixed(1)} px, outside ${width} px`);
    }
  }
}
(window.parent === window ? document : window.parent.document).getElementById("fit").textContent =
    JSON.stringify(fit);
});
</script>
"""

# The windows: width, height, and whether the page is loaded in a frame of
# that size in a larger window.
WINDOWS = ((1280, 800, False), (1366, 768, False), (390, 844, True))


def measure_fit(document, work, label, run, width, height, framed):
    """The fit's findings for the sheet in a window or a frame of width by height."""
    sheet = document.replace("</body>", '<pre id="fit"></pre>' + FIT + "</body>", 1)
    if framed:
        page_text = ('<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>frame</title></head>'
                     f'<body style="margin:0"><iframe style="width:{width}px;height:{height}px;border:0" '
                     f'srcdoc="{html.escape(sheet, quote=True)}"></iframe><pre id="fit"></pre></body></html>')
        window = (max(width, 500) + 40, height + 40)
    else:
        page_text = sheet
        window = (width, height)
    page = os.path.join(work, f"{label}-fit-{run}.html")
    with open(page, "w", encoding="utf-8") as out:
        out.write(page_text)
    dumped = subprocess.run(chromium_command(os.path.join(work, f"profile-fit-{run}")) +
                            [f"--window-size={window[0]},{window[1]}", "--virtual-time-budget=10000", "--dump-dom",
                             "file://" + page],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=300).stdout.decode()
    found = [m for m in re.findall(r'<pre id="fit">(.*?)</pre>', dumped, re.S) if m]
    if not found:
        return None
    return json.loads(html.unescape(found[-1]))


def luminance(colour):
    r, g, b = (int(v) / 255 for v in re.findall(r"[\d.]+", colour)[:3])
    linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in (r, g, b)]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def measure(page, work, run, width, dark):
    flags = [f"--window-size={width},900", "--virtual-time-budget=10000", "--dump-dom", "file://" + page]
    if dark:
        flags.insert(0, "--force-dark-mode")
    dumped = subprocess.run(chromium_command(os.path.join(work, f"profile-{run}"), "--hide-scrollbars") + flags,
                            stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, timeout=300).stdout.decode()
    result = re.search(r'<pre id="measured">(.*?)</pre>', dumped, re.S)
    if not result or not result.group(1):
        return None
    return json.loads(result.group(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--sample", required=True)
    parser.add_argument("maps", nargs="*")
    options = parser.parse_args()
    if shutil.which("chromium") is None:
        print("skipped: chromium is not installed (Debian's chromium)")
        return 0
    work = tempfile.mkdtemp(prefix="bindlist-screen-")
    try:
        return check(options, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(options, work):
    failures = []
    maps = [os.path.abspath(options.sample)] + [os.path.join(options.dir, name) for name in options.maps]
    run = 0
    for path in maps:
        label = os.path.basename(path)
        document = subprocess.run([os.path.abspath(options.binary), "--html", label], cwd=os.path.dirname(path),
                                  stdout=subprocess.PIPE, check=True).stdout.decode("utf-8")
        page = os.path.join(work, label + ".html")
        with open(page, "w", encoding="utf-8") as out:
            out.write(document.replace("</body>", MEASURE + "</body>", 1))
        for width, dark in ((1280, False), (640, False), (1280, True)):
            run += 1
            where = f"{label} at {width} px{' in the dark style' if dark else ''}"
            found = measure(page, work, run, width, dark)
            if found is None:
                failures.append(f"{where}: the page was not measured")
                continue
            failures += [f"{where}: {fault}" for fault in found["faults"]]
            text, background = found["colours"]
            ratio = contrast(text, background)
            if ratio < 4.5:
                failures.append(f"{where}: text {text} on {background}, contrast {ratio:.2f}")
            if dark and luminance(background) > 0.2:
                failures.append(f"{where}: the dark style's page is {background}")
            print(f"{where}: {found['names']} names, {found['repeats']} repeats' links, contrast {ratio:.1f}")
        for width, height, framed in WINDOWS:
            run += 1
            where = f"{label} in {'a frame' if framed else 'a window'} of {width} x {height}"
            fit = measure_fit(document, work, label, run, width, height, framed)
            if fit is None:
                failures.append(f"{where}: the page was not measured")
                continue
            failures += [f"{where}: {fault}" for fault in fit["faults"]]
            keyboards = document.count('<svg class="keyboard"')
            if not framed and fit["keyboards"] != keyboards:
                failures.append(f"{where}: {fit['keyboards']} keyboards shown of {keyboards}")
            # Where the keyboards give way, every binding they show is in a
            # line of its layer.
            lines = document.count('<li><span class="k">')
            if fit["keyboards"] == 0 and fit["lines"] != lines:
                failures.append(f"{where}: no keyboard, and {fit['lines']} of the {lines} bindings in lines")
            print(f"{where}: page {fit['scrollWidth']} px wide in {fit['width']}, {fit['texts']} texts, smallest "
                  f"{fit['smallest']:.1f} px, smallest name {fit['smallestName']:.1f} px, {fit['keyboards']} "
                  f"keyboards, {fit['keys']} keys")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
