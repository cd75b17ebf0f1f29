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

  html_in_browser.py --binary BINDLIST --dir FIXTURES --sample DEFAULT_KMP [KMP ...]
Prints "skipped: ..." and exits 0 where chromium is not installed.
"""
import argparse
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
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
