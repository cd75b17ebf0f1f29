#!/usr/bin/env python3
"""The drawing of the sample, rendered and measured in a real browser.

Debian's chromium, headless, lays out a copy of the document with a
test-only script that measures what it drew: every key of each keyboard
where a US layout puts it, every binding of the sample on the key and in the
slot that its key name says, no text of a key outside that key or over
another text of it, and nothing outside the sheet. A screenshot of the
document itself, as a browser opens it, must show a drawing, not a blank.

  svg_in_browser.py --binary BINDLIST --sample DEFAULT_KMP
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

# A full-size US keyboard, row by row, in hundredths of a key unit: each row
# a start and its keys with their widths (100 unless given), a gap where a
# name is None.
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


# Where a key name says its key stands: the prefix picks the keyboard, the
# modifier words the slot; after a prefix, a punctuation character is the
# Shift slot of the key that types it on a US layout, but = and -.
NAMED_KEYS = {"Enter": "enter", "Down": "down", "Up": "up", "Home": "home", "End": "end", "Left": "left",
              "Right": "right", "PgUp": "page_up", "PgDn": "page_down", "BackSpace": "backspace", "Del": "del",
              "Ins": "insert", "Keypad 5": "keypad_5", "Space": "space", "@": "digit_2", ">": "period",
              "<": "comma", "!": "digit_1", "=": "equals", "#": "digit_3", "(": "digit_9", ")": "digit_0",
              "-": "minus", "~": "grave"}
SLOTS = ["plain", "shift", "ctrl", "shift_ctrl"]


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
    return layer, key, SLOTS[2 * ctrl + shift]


MEASURE = r"""
<pre id="measured"></pre>
<script>
const near = 0.75;  // a fraction of a pixel, for rounding
const inside = (a, b) => a.left >= b.left - near && a.right <= b.right + near &&
                         a.top >= b.top - near && a.bottom <= b.bottom + near;
const meet = (a, b) => a.left < b.right - near && b.left < a.right - near &&
                       a.top < b.bottom - near && b.top < a.bottom - near;
const box = e => { const r = e.getBoundingClientRect();
                   return {left: r.left, right: r.right, top: r.top, bottom: r.bottom}; };
const svg = document.querySelector("svg");
const sheet = box(svg);
const found = {keys: [], bindings: [], faults: []};
for (const layer of svg.querySelectorAll("g.layer")) {
  const name = layer.dataset.layer;
  const board = layer.querySelector("g.board");
  const m = board.getScreenCTM();
  for (const key of board.querySelectorAll(":scope > g.key")) {
    const cap = box(key.querySelector(":scope > rect"));
    // the cap in units of its keyboard
    const x = (cap.left - m.e) / m.a, y = (cap.top - m.f) / m.d;
    const w = (cap.right - cap.left) / m.a, h = (cap.bottom - cap.top) / m.d;
    found.keys.push({layer: name, key: key.dataset.key, x, y, w, h});
    const texts = [...key.querySelectorAll("text")];
    texts.forEach((text, i) => {
      const t = box(text);
      if (!inside(t, cap)) {
        found.faults.push(`${name} ${key.dataset.key}: "${text.textContent}" outside its key`);
      }
      texts.slice(i + 1).forEach(other => {
        if (meet(t, box(other))) {
          found.faults.push(`${name} ${key.dataset.key}: "${text.textContent}" over "${other.textContent}"`);
        }
      });
    });
    for (const binding of key.querySelectorAll("g[data-key-code]")) {
      const t = box(binding.querySelector("text.l"));
      found.bindings.push({layer: name, key: key.dataset.key, code: binding.dataset.keyCode,
                           middle: ((t.top + t.bottom) / 2 - cap.top) / m.d, cap_height: h});
    }
  }
}
for (const element of svg.querySelectorAll("rect, text, path, line, circle")) {
  if (!inside(box(element), sheet)) {
    found.faults.push(`${element.tagName} "${element.textContent.slice(0, 40)}" outside the sheet`);
  }
}
document.getElementById("measured").textContent = JSON.stringify(found);
</script>
"""


def chromium_command(profile):
    command = ["chromium", "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--hide-scrollbars", f"--user-data-dir={profile}"]
    if os.geteuid() == 0:
        command.append("--no-sandbox")  # chromium's sandbox refuses to run as root
    return command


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--sample", required=True)
    options = parser.parse_args()
    if shutil.which("chromium") is None:
        print("skipped: chromium is not installed (Debian's chromium)")
        return 0

    work = tempfile.mkdtemp(prefix="bindlist-browser-")
    try:
        return check(options, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def check(options, work):
    svg = subprocess.run([options.binary, "--svg", options.sample], stdout=subprocess.PIPE, check=True).stdout
    report = subprocess.run([options.binary, options.sample], stdout=subprocess.PIPE, check=True).stdout.decode()
    drawing = os.path.join(work, "keys.svg")
    with open(drawing, "wb") as out:
        out.write(svg)
    # The copy to measure: the document inline in a page, at one pixel a
    # drawing unit, with the measuring script after it.
    text = svg.decode("utf-8").split("?>", 1)[1]
    view_box = re.search(r'viewBox="0 0 (\d+) (\d+)"', text)
    text = re.sub(r'width="[0-9.]+mm" height="[0-9.]+mm"',
                  f'width="{view_box.group(1)}" height="{view_box.group(2)}"', text, count=1)
    page = os.path.join(work, "measure.html")
    with open(page, "w", encoding="utf-8") as out:
        out.write('<!DOCTYPE html><html><head><meta charset="utf-8"></head><body style="margin:0">')
        out.write(text + MEASURE + "</body></html>")

    failures = []
    dumped = subprocess.run(chromium_command(os.path.join(work, "profile-1")) +
                            ["--virtual-time-budget=5000", "--dump-dom", "file://" + page],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120).stdout.decode()
    result = re.search(r'<pre id="measured">(.*?)</pre>', dumped, re.S)
    if not result or not result.group(1):
        print("FAIL: the page was not measured")
        return 1
    found = json.loads(result.group(1).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"))
    failures += found["faults"]

    # Every key where a US layout puts it: the cap centred on its square,
    # filling most of it. The keyboards after a prefix show the main block.
    layout = us_layout()
    for layer in ("Keys", "ESC", "Ctrl-B", "Ctrl-F", "Ctrl-X"):
        expected = {k for k, (x, _, _, _) in layout.items() if layer == "Keys" or x < 1500}
        drawn = {k["key"] for k in found["keys"] if k["layer"] == layer}
        if drawn and drawn != expected:
            failures.append(f"{layer}: keys {sorted(drawn ^ expected)} drawn or missing")
    for key in found["keys"]:
        x, y, width, height = layout.get(key["key"], (0, 0, 0, 0))
        if (abs(key["x"] + key["w"] / 2 - (x + width / 2)) > 1 or abs(key["y"] + key["h"] / 2 - (y + height / 2)) > 1
                or not width - 10 <= key["w"] <= width or not height - 10 <= key["h"] <= height):
            failures.append(f"{key['layer']} {key['key']} drawn at {key['x']:.1f},{key['y']:.1f} "
                            f"{key['w']:.1f}x{key['h']:.1f}, expected {x},{y} {width}x{height}")

    # Every binding of the sample on its key and in its slot: below the
    # cap's label (the top fifth of a key), equal bands from the top, four
    # on the keys' keyboard, three after a prefix.
    names, bound = {}, set()
    for entry in re.finditer(r"^(.{18}) \(([0-9A-F]{4})\) : .*\n( {26}: )?", report, re.M):
        name, code = entry.group(1).rstrip(), entry.group(2)
        # the first record of a named code with a command is drawn
        if code not in names and name != "Unknown" and entry.group(3):
            bound.add(code)
        names.setdefault(code, name)
    seen = set()
    for binding in found["bindings"]:
        layer, key, slot = place_by_name(names.get(binding["code"], "?"))
        bands = 4 if layer == "Keys" else 3
        band = int((binding["middle"] - 20) // (80 / bands))
        got = (binding["layer"], binding["key"], SLOTS[band] if 0 <= band < bands else f"band {band}")
        if got != (layer, key, slot):
            failures.append(f"{binding['code']} ({names.get(binding['code'])}) drawn on {got}, "
                            f"expected {(layer, key, slot)}")
        seen.add(binding["code"])
    if seen != bound:
        failures.append(f"bindings drawn: {sorted(seen ^ bound)} differ from the report")

    # A screenshot of the document itself: a drawing on its own background.
    shot = os.path.join(work, "keys.png")
    subprocess.run(chromium_command(os.path.join(work, "profile-2")) +
                   ["--window-size=1100,800", f"--screenshot={shot}", "file://" + drawing],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if not os.path.exists(shot):
        failures.append("no screenshot")
    else:
        rows, channels = png_pixels(shot)
        pixels = [tuple(row[i:i + 3]) for row in rows for i in range(0, len(row), channels)]
        white = sum(1 for p in pixels if min(p) >= 250)
        dark = sum(1 for p in pixels if max(p) < 100)
        if len(set(pixels)) < 16 or white < len(pixels) // 4 or dark < len(pixels) // 1000:
            failures.append(f"screenshot looks blank: {len(set(pixels))} colours, {white} white, "
                            f"{dark} dark of {len(pixels)} pixels")

    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(found['keys'])} keys and {len(found['bindings'])} bindings measured")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
