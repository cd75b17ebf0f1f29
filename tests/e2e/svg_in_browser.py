#!/usr/bin/env python3
"""Drawings rendered and measured in a real browser, at their own size.

Debian's chromium, headless, lays out each drawing inline in a page, at its
declared width and height (one CSS pixel to a pixel, 96 to the inch), with
a test-only script that measures what it drew, in the light style and in
the dark one (prefers-color-scheme: dark). For the sample, a dense map
(every named code bound to the longest names) and a map with 4,000 records
that no keyboard shows, it checks:
  - every text's rendered size (its font size times its current transform's
    scale): a command name at least 11 px, every other text at least 9 px;
  - every text's contrast against the fill painted behind it: at least
    4.5 : 1;
  - every text inside its key, its list column, or the sheet; no two texts
    overlapping;
  - the drawing and every keyboard in it at most 1,240 px wide (a 1280-px
    window less its margins and scroll bar), and each keyboard of the same
    size in all three drawings;
  - every key where a US layout puts it, the editing keys and the keypad
    under the main block, flush with its right edge; after a prefix only the
    keys that can follow one, from the number row down; every binding on the
    keyboard and the key that its key name says;
and that a screenshot of the sample's document, opened as it is, shows a
drawing. Prints the floors it measured for each map.

  svg_in_browser.py --binary BINDLIST --sample KMP --dense KMP --unplaced KMP
Prints "skipped: ..." and exits 0 where chromium is not installed.
"""
import argparse
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

from headless_chromium import chromium_command

NAME_FLOOR = 11.0
TEXT_FLOOR = 9.0
CONTRAST_FLOOR = 4.5
WIDTH_LIMIT = 1240
KEY_UNIT = 82  # px
MAIN_BLOCK = 1500  # hundredths: Esc to the right Ctrl
REST_SHIFT, REST_DROP = 750, 700  # the rest of the keys' board, moved left and down under the main block
NUMBER_ROW = 150

# A full-size US keyboard, row by row, in hundredths of a key unit: each row
# a start and its keys with their widths (100 unless given).
ROWS = {
    0: [(0, "esc"), (200, "f1 f2 f3 f4"), (650, "f5 f6 f7 f8"), (1100, "f9 f10 f11 f12"),
        (1525, "print_screen scroll_lock pause")],
    150: [(0, "grave digit_1 digit_2 digit_3 digit_4 digit_5 digit_6 digit_7 digit_8 digit_9 digit_0 minus "
              "equals backspace:200"),
          (1525, "insert home page_up"), (1850, "num_lock keypad_divide keypad_multiply keypad_subtract")],
    250: [(0, "tab:150 q w e r t y u i o p left_bracket right_bracket backslash:150"), (1525, "del end page_down"),
          (1850, "keypad_7 keypad_8 keypad_9 keypad_add:100:200")],
    350: [(0, "caps_lock:175 a s d f g h j k l semicolon quote enter:225"), (1850, "keypad_4 keypad_5 keypad_6")],
    450: [(0, "left_shift:225 z x c v b n m comma period slash right_shift:275"), (1625, "up"),
          (1850, "keypad_1 keypad_2 keypad_3 keypad_enter:100:200")],
    550: [(0, "left_ctrl:125 left_win:125 left_alt:125 space:625 right_alt:125 right_win:125 menu:125 "
              "right_ctrl:125"),
          (1525, "left down right"), (1850, "keypad_0:200 keypad_decimal")],
}


def us_layout():
    keys = {}
    for y, runs in ROWS.items():
        for x, names in runs:
            for word in names.split():
                name, *size = word.split(":")
                width = int(size[0]) if size else 100
                height = int(size[1]) if len(size) > 1 else 100
                keys[name] = (x, y, width, height)
                x += width
    return keys


# Where a key name says its binding stands: the prefix picks the layer, the
# modifier words the keyboard; after a prefix, a punctuation character is on
# the Shift keyboard, on the key that types it on a US layout, but = and -.
NAMED_KEYS = {"Enter": "enter", "Down": "down", "Up": "up", "Home": "home", "End": "end", "Left": "left",
              "Right": "right", "PgUp": "page_up", "PgDn": "page_down", "BackSpace": "backspace", "Del": "del",
              "Ins": "insert", "Keypad 5": "keypad_5", "Space": "space", "@": "digit_2", ">": "period",
              "<": "comma", "!": "digit_1", "=": "equals", "#": "digit_3", "(": "digit_9", ")": "digit_0",
              "-": "minus", "~": "grave"}
STATES = ["plain", "shift", "ctrl", "shift-ctrl"]


# The keys that can be the second key after a prefix.
FOLLOWS = set(("grave digit_1 digit_2 digit_3 digit_4 digit_5 digit_6 digit_7 digit_8 digit_9 digit_0 minus equals "
               "comma period space").split()) | set("abcdefghijklmnopqrstuvwxyz")


def figure_place(layer, key, layout):
    """Where a keyboard of the layer draws the key, in hundredths, or None."""
    if key not in layout:
        return None
    x, y, width, height = layout[key]
    if layer != "Keys":
        return (x, y - NUMBER_ROW, width, height) if key in FOLLOWS else None
    if x >= MAIN_BLOCK:
        return (x - REST_SHIFT, y + REST_DROP, width, height)
    return x, y, width, height


def place_by_name(name):
    layer = "Keys"
    for prefix in ("ESC", "Ctrl-B", "Ctrl-F", "Ctrl-X"):
        if name.startswith(prefix + " "):
            layer, name = prefix, name[len(prefix) + 1:]
    shift = name.startswith("Shift-")
    name = name.removeprefix("Shift-")
    ctrl = name.startswith("Ctrl-")
    name = name.removeprefix("Ctrl-")
    if layer != "Keys" and name in "@><!#()~":
        shift = True
    if name in NAMED_KEYS:
        key = NAMED_KEYS[name]
    elif len(name) == 1 and name.isupper():
        key = name.lower()
    elif len(name) == 1 and name.isdigit():
        key = "digit_" + name
    else:
        key = name.lower()  # F1 to F12
    return layer, key, STATES[2 * ctrl + shift]


MEASURE = r"""
<pre id="measured"></pre>
<script>
const near = 0.75;  // a fraction of a pixel, for rounding
const box = e => { const r = e.getBoundingClientRect();
                   return {left: r.left + scrollX, right: r.right + scrollX,
                           top: r.top + scrollY, bottom: r.bottom + scrollY}; };
const inside = (a, b) => a.left >= b.left - near && a.right <= b.right + near &&
                         a.top >= b.top - near && a.bottom <= b.bottom + near;
const rgb = c => (c.match(/[\d.]+/g) || []).slice(0, 3).map(Number);
const luminance = ([r, g, b]) => [r, g, b].map(v => v / 255)
    .map(v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4))
    .reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
const contrast = (a, b) => { const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
                             return (x + 0.05) / (y + 0.05); };
const svg = document.querySelector("svg");
const sheet = box(svg);
const found = {width: sheet.right - sheet.left, declared: Number(svg.getAttribute("width")),
               names: [], others: [], contrasts: [], keyboards: [], keys: [], bindings: [], faults: []};
const fault = text => { if (found.faults.length < 60) found.faults.push(text); };
const label = e => `"${e.textContent.slice(0, 40)}"`;
// Every painted fill, in the order it is painted.
const fills = [...svg.querySelectorAll("rect")].map(r => ({box: box(r), fill: getComputedStyle(r).fill}))
    .filter(r => r.fill.startsWith("rgb"));
const columns = [...svg.querySelectorAll("rect.col")].map(box);
// The size of every text and tspan as drawn: its font size times the scale
// of its current transform.
for (const t of svg.querySelectorAll("text, tspan")) {
  const m = t.getScreenCTM();
  const size = parseFloat(getComputedStyle(t).fontSize) * Math.hypot(m.a, m.b);
  const kind = t.closest("text").classList.contains("nm") ? "names" : "others";
  found[kind].push(size);
  if (size < (kind === "names" ? 11 : 9)) fault(`${label(t)} at ${size.toFixed(2)} px`);
}
const texts = [...svg.querySelectorAll("text")].map(t => ({t, b: box(t)}));
for (const {t, b} of texts) {
  // Inside its key, its list column, or the sheet.
  const key = t.closest("g.key");
  let room = sheet, where = "the sheet";
  if (key) { room = box(key.querySelector(":scope > rect")); where = `its key ${key.dataset.key}`; }
  else if (t.classList.contains("u")) {
    room = columns.find(c => b.left >= c.left - near && b.right <= c.right + near &&
                             b.top >= c.top - near && b.bottom <= c.bottom + near) || {left: 0, right: -1, top: 0, bottom: -1};
    where = "a list column";
  }
  if (!inside(b, room)) fault(`${label(t)} outside ${where}: ${JSON.stringify(b)}`);
  // Against the fill painted last under its middle.
  const x = (b.left + b.right) / 2, y = (b.top + b.bottom) / 2;
  let behind = null;
  for (const f of fills) {
    if (x >= f.box.left && x <= f.box.right && y >= f.box.top && y <= f.box.bottom) behind = f.fill;
  }
  for (const part of [t, ...t.querySelectorAll("tspan")]) {
    const ratio = behind ? contrast(rgb(getComputedStyle(part).fill), rgb(behind)) : 0;
    found.contrasts.push(ratio);
    if (ratio < 4.5) fault(`${label(part)} contrast ${ratio.toFixed(2)} on ${behind}`);
  }
}
// No two texts overlap.
const sorted = texts.map(e => e.b).map((b, i) => ({b, t: texts[i].t})).sort((p, q) => p.b.top - q.b.top);
for (let i = 0; i < sorted.length; ++i) {
  for (let j = i + 1; j < sorted.length && sorted[j].b.top < sorted[i].b.bottom - near; ++j) {
    const a = sorted[i].b, c = sorted[j].b;
    if (a.left < c.right - near && c.left < a.right - near) fault(`${label(sorted[i].t)} over ${label(sorted[j].t)}`);
  }
}
for (const figure of svg.querySelectorAll("svg.keyboard")) {
  // The figure's own corner and size, from its transform (its bounding box
  // is that of what it draws).
  const m = figure.getScreenCTM();
  const f = {left: m.e + scrollX, top: m.f + scrollY};
  const heading = figure.querySelector(":scope > text.kt") ? 34 : 0;
  found.keyboards.push({id: figure.id, layer: figure.dataset.layer, state: figure.dataset.state,
                        w: figure.width.baseVal.value * m.a, h: figure.height.baseVal.value * m.d});
  for (const key of figure.querySelectorAll("g.key")) {
    const cap = box(key.querySelector(":scope > rect"));
    found.keys.push({layer: figure.dataset.layer, state: figure.dataset.state, key: key.dataset.key,
                     x: cap.left - f.left, y: cap.top - f.top - heading,
                     w: cap.right - cap.left, h: cap.bottom - cap.top});
    if (key.dataset.keyCode) {
      found.bindings.push({layer: figure.dataset.layer, state: figure.dataset.state, key: key.dataset.key,
                           code: key.dataset.keyCode});
    }
  }
}
document.getElementById("measured").textContent = JSON.stringify(found);
</script>
"""


def png_pixels(path):
    """The RGB(A) rows of an 8-bit PNG, unfiltered."""
    with open(path, "rb") as png:
        data = png.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), f"PNG depth {depth} colour {colour}"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for r in range(height):
        kind, line = raw[r * (stride + 1)], bytearray(raw[r * (stride + 1) + 1:(r + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, up_left = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append(line)
        previous = line
    return rows, channels


def measure(work, label, svg, scheme):
    """The page's measurements, in the light style (scheme 1) or the dark (0)."""
    text = svg.decode("utf-8").split("?>", 1)[1]
    page = os.path.join(work, f"{label}-{scheme}.html")
    with open(page, "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html><html><head><meta charset="utf-8"></head><body style="margin:0">')
        out.write(text + MEASURE + "</body></html>")
    dumped = subprocess.run(chromium_command(os.path.join(work, f"profile-{label}-{scheme}"), "--hide-scrollbars") +
                            [f"--blink-settings=preferredColorScheme={scheme}", "--window-size=1920,1080",
                             "--virtual-time-budget=20000", "--dump-dom", "file://" + page],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=300).stdout.decode()
    result = re.search(r'<pre id="measured">(.*?)</pre>', dumped, re.S)
    if not result or not result.group(1):
        return None
    return json.loads(result.group(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))


def report_names(binary, path):
    report = subprocess.run([binary, path], stdout=subprocess.PIPE, check=True).stdout.decode()
    names, drawn = {}, set()
    for entry in re.finditer(r"^(.{18}) \(([0-9A-F]{4})\) : .*\n( {26}: )?", report, re.M):
        name, code = entry.group(1).rstrip(), entry.group(2)
        # the first record of a named code with a command is drawn
        if code not in names and name != "Unknown" and entry.group(3):
            drawn.add(code)
        names.setdefault(code, name)
    return names, drawn


def check_map(options, work, label, path, failures):
    fail = lambda message: failures.append(f"{label}: {message}")
    svg = subprocess.run([options.binary, "--svg", path], stdout=subprocess.PIPE, check=True).stdout
    names, drawn = report_names(options.binary, path)
    found = {}
    for scheme, style in ((1, "light"), (0, "dark")):
        got = measure(work, label, svg, scheme)
        if got is None:
            fail(f"the page was not measured ({style})")
            return None
        for fault in got["faults"]:
            fail(f"{style}: {fault}")
        found[style] = got
    light = found["light"]
    if light["width"] > WIDTH_LIMIT or light["declared"] > WIDTH_LIMIT:
        fail(f"{light['width']:.1f} px wide (declared {light['declared']}), more than {WIDTH_LIMIT}")

    for board in light["keyboards"]:
        if board["w"] > WIDTH_LIMIT:
            fail(f"keyboard {board['layer']} {board['state']} is {board['w']:.1f} px wide, more than {WIDTH_LIMIT}")

    # Every key where a US layout puts it: the cap centred on its square,
    # filling most of it.
    layout = us_layout()
    boards = {}
    for key in light["keys"]:
        boards.setdefault((key["layer"], key["state"]), set()).add(key["key"])
        x, y, width, height = (v * KEY_UNIT / 100 for v in figure_place(key["layer"], key["key"], layout) or
                               (0, 0, 0, 0))
        if (abs(key["x"] + key["w"] / 2 - (x + width / 2)) > 1 or abs(key["y"] + key["h"] / 2 - (y + height / 2)) > 1
                or not width - 8 <= key["w"] <= width or not height - 8 <= key["h"] <= height):
            fail(f"{key['layer']} {key['state']} {key['key']} drawn at {key['x']:.1f},{key['y']:.1f} "
                 f"{key['w']:.1f}x{key['h']:.1f}, expected {x},{y} {width}x{height}")
    for (layer, state), drawn_keys in boards.items():
        expected = {k for k in layout if figure_place(layer, k, layout)}
        if drawn_keys != expected:
            fail(f"{layer} {state}: keys {sorted(drawn_keys ^ expected)} drawn or missing")

    # Every binding on the keyboard and the key that its name says, and
    # every first record of a named code with a command drawn once.
    seen = []
    for binding in light["bindings"]:
        expected = place_by_name(names.get(binding["code"], "?"))
        got = (binding["layer"], binding["key"], binding["state"])
        if got != expected:
            fail(f"{binding['code']} ({names.get(binding['code'])}) drawn on {got}, expected {expected}")
        seen.append(binding["code"])
    if sorted(seen) != sorted(drawn):
        fail(f"bindings drawn: {sorted(set(seen) ^ drawn)[:20]} differ from the report, "
             f"{len(seen)} drawn for {len(drawn)}")
    floors = {
        "smallest name": min(light["names"], default=0),
        "smallest other text": min(light["others"]),
        "lowest contrast": min(min(found[s]["contrasts"]) for s in found),
        "width": light["width"],
    }
    print(f"{label}: {len(light['keyboards'])} keyboards, {len(light['bindings'])} bindings, "
          f"{len(light['names'])} names, {len(light['others'])} other texts; smallest name "
          f"{floors['smallest name']:.2f} px, smallest other text {floors['smallest other text']:.2f} px, "
          f"lowest contrast {floors['lowest contrast']:.2f} (light {min(light['contrasts']):.2f}, dark "
          f"{min(found['dark']['contrasts']):.2f}), width {floors['width']:.0f} px")
    if floors["smallest name"] < NAME_FLOOR and light["names"]:
        fail(f"a command name at {floors['smallest name']:.2f} px, under {NAME_FLOOR}")
    if floors["smallest other text"] < TEXT_FLOOR:
        fail(f"a text at {floors['smallest other text']:.2f} px, under {TEXT_FLOOR}")
    if floors["lowest contrast"] < CONTRAST_FLOOR:
        fail(f"a contrast of {floors['lowest contrast']:.2f}, under {CONTRAST_FLOOR}")
    return {(k["layer"], k["state"]): (round(k["w"], 2), round(k["h"], 2)) for k in light["keyboards"]}


def check_screenshot(options, work, failures):
    svg = subprocess.run([options.binary, "--svg", options.sample], stdout=subprocess.PIPE, check=True).stdout
    drawing = os.path.join(work, "keys.svg")
    with open(drawing, "wb") as out:
        out.write(svg)
    shot = os.path.join(work, "keys.png")
    subprocess.run(chromium_command(os.path.join(work, "profile-shot"), "--hide-scrollbars") +
                   ["--window-size=1100,800", f"--screenshot={shot}", "file://" + drawing],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if not os.path.exists(shot):
        failures.append("no screenshot")
        return
    rows, channels = png_pixels(shot)
    pixels = [tuple(row[i:i + 3]) for row in rows for i in range(0, len(row), channels)]
    white = sum(1 for p in pixels if min(p) >= 250)
    dark = sum(1 for p in pixels if max(p) < 100)
    if len(set(pixels)) < 16 or white < len(pixels) // 4 or dark < len(pixels) // 1000:
        failures.append(f"screenshot looks blank: {len(set(pixels))} colours, {white} white, "
                        f"{dark} dark of {len(pixels)} pixels")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--sample", required=True)
    parser.add_argument("--dense", required=True)
    parser.add_argument("--unplaced", required=True)
    options = parser.parse_args()
    if shutil.which("chromium") is None:
        print("skipped: chromium is not installed (Debian's chromium)")
        return 0

    work = tempfile.mkdtemp(prefix="bindlist-browser-")
    failures = []
    try:
        sizes = {}
        for label, path in (("sample", options.sample), ("dense", options.dense),
                            ("4,000 unplaced", options.unplaced)):
            sizes[label] = check_map(options, work, label, path, failures)
        # The same keyboard has the same size whatever the file holds, and
        # every keyboard of a layer the same size as the others.
        every = {}
        for label, boards in sizes.items():
            for (layer, state), size in (boards or {}).items():
                every.setdefault("Keys" if layer == "Keys" else "after a prefix", {}).setdefault(size, []).append(
                    f"{label} {layer} {state}")
        for kind, by_size in every.items():
            if len(by_size) != 1:
                failures.append(f"keyboards of {kind} in more than one size: "
                                + "; ".join(f"{w}x{h}: {', '.join(names[:4])}" for (w, h), names in by_size.items()))
        check_screenshot(options, work, failures)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
