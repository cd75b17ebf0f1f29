#!/usr/bin/env python3
"""The drawing of bindlist --svg, parsed as XML and read against the report.

For the sample and for generated key maps (every named code bound at once,
only codes without a name, repeated codes, the largest file, a header-only
file), each document must be well-formed XML, self-contained, sized in px
for a screen at most 1,900 px wide, its ids unique, and must show every
record exactly once: each record that is the first of its key code, has a
named key and a command, on a key of a keyboard of its layer, its tooltip
naming the later records that repeat its code; every other record, in file
order, in the list under the keyboards, with its marks and the reason (a
repeat naming its earlier record). No text names a command that the file
does not bind. The names come from the report of the same file.

  svg_documents.py --binary BINDLIST [--emulator CMD] --writer KMP_WRITER
                   --dir FIXTURES --sample DEFAULT_KMP
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from stand_in import standing_in

SVG = "{http://www.w3.org/2000/svg}"
LAYERS = ["Keys", "ESC", "Ctrl-B", "Ctrl-F", "Ctrl-X"]
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "names", "command_names.txt")) as names:
    COMMAND_NAMES = {line.split()[1] for line in names if line.strip() and not line.startswith("#")}


def run(command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    if done.returncode != 0 or done.stderr:
        raise SystemExit(f"FAIL: {command} gave status {done.returncode}, stderr {done.stderr[:200]!r}")
    return done.stdout


def report_records(bindlist, path):
    """The records as the report shows them: key name, code, flags, command."""
    text = run(bindlist + [path]).decode("utf-8", "replace").replace("\r\n", "\n")
    records = []
    for line in text.split("\n"):
        first = re.match(r"^(.{18}) \(([0-9A-F]{4})\) : ([0-9A-F]{2}) ", line)
        if first:
            records.append({"name": first.group(1).rstrip(), "code": first.group(2), "flags": first.group(3),
                            "command": None, "id": 0, "menu": False})
            continue
        second = re.match(r"^ {26}: (\S+) \((-?\d+)\)(; on menu)?$", line)
        if second:
            records[-1].update(command=second.group(1), id=int(second.group(2)), menu=bool(second.group(3)))
    return records


def layer_of(name):
    for prefix in LAYERS[1:]:
        if name.startswith(prefix + " "):
            return prefix
    return "Keys"


def check(label, bindlist, path, failures):
    raw = run(bindlist + ["--svg", path])
    records = report_records(bindlist, path)

    def fail(message):
        failures.append(f"{label}: {message}")

    if b"\r" in raw:
        fail("a CR in the document")
    try:
        raw.decode("utf-8")
        root = ET.fromstring(raw)
    except (UnicodeDecodeError, ET.ParseError) as error:
        fail(f"not well-formed: {error}")
        return
    if root.tag != SVG + "svg":
        fail(f"root is {root.tag}")

    # Self-contained: no script, no reference outside the document, no font
    # that must be fetched or installed.
    for element in root.iter():
        if element.tag in (SVG + "script", SVG + "image", SVG + "foreignObject", SVG + "use"):
            fail(f"element {element.tag}")
        for attribute in element.attrib:
            if attribute.endswith("href") or attribute.startswith("on"):
                fail(f"attribute {attribute} on {element.tag}")
    style = "".join(element.text or "" for element in root.iter(SVG + "style"))
    for banned in ("url(", "@import", "@font-face"):
        if banned in style:
            fail(f"{banned} in the style sheet")
    for family in re.findall(r"font-family:([^;}]*)", style):
        if family.strip() not in ("sans-serif", "monospace", "serif"):
            fail(f"font family {family}")

    # Sized in px for a screen, at most 1,900 wide, its viewBox the same.
    width, height = root.get("width"), root.get("height")
    if not (width.isdigit() and height.isdigit() and 0 < int(width) <= 1900 and int(height) > 0):
        fail(f"size {width} x {height}")
    elif root.get("viewBox") != f"0 0 {width} {height}":
        fail(f"viewBox {root.get('viewBox')} for {width} x {height}")
    ids = [e.get("id") for e in root.iter() if e.get("id") is not None]
    if len(ids) != len(set(ids)):
        fail(f"ids used twice: {sorted({i for i in ids if ids.count(i) > 1})[:5]}")
    if not any(e.get("class") == "sheet" for e in root.iter(SVG + "rect")):
        fail("no background of its own")
    # The marks' key and the list keep their spaces.
    for group in root.iter(SVG + "g"):
        if group.get("class") in ("unplaced", "drawing-key") and \
                group.get("{http://www.w3.org/XML/1998/namespace}space") != "preserve":
            fail(f"{group.get('class')} does not keep its spaces")

    # What each record should be: drawn, or listed.
    first_of = {}
    repeats_of = {}
    drawn = []
    listed = []
    for number, record in enumerate(records, 1):
        first = first_of.setdefault(record["code"], number)
        if first != number:
            repeats_of.setdefault(record["code"], []).append(number)
        if first == number and record["name"] != "Unknown" and record["id"] != 0:
            drawn.append(record)
        else:
            listed.append(dict(record, repeat_of=first if first != number else None))

    # Drawn: each once, on a key of a keyboard of its layer, its tooltip
    # the report's names.
    shown = {}
    for layer in root.iter(SVG + "g"):
        if layer.get("class") != "layer":
            continue
        for key in layer.iter(SVG + "g"):
            code = key.get("data-key-code")
            if code is None:
                continue
            if code in shown:
                fail(f"{code} drawn twice")
            shown[code] = (layer.get("data-layer"), key.findtext(SVG + "title"))
    if len(shown) != len(drawn):
        fail(f"{len(shown)} bindings drawn, {len(drawn)} expected")
    for record in drawn:
        got = shown.get(record["code"])
        title = f"{record['name']} ({record['code']}): {record['command']} ({record['id']})"
        if got is None:
            fail(f"{record['name']} ({record['code']}) not drawn")
        elif got[0] != layer_of(record["name"]) or not got[1].startswith(title):
            fail(f"{record['code']} drawn as {got}, expected {layer_of(record['name'])} {title}")
        else:
            # The tooltip names the later records that repeat the code.
            later = repeats_of.get(record["code"], [])
            note = "" if not later else f"; repeated by record {later[0]}" + (
                "" if len(later) == 1 else f" and {len(later) - 1} later one" + ("" if len(later) == 2 else "s"))
            if not got[1].endswith(note) or (not later and "repeated" in got[1]):
                fail(f"{record['code']} tooltip {got[1]!r}, expected it to end {note!r}")

    # Listed: the rest, in file order, each with its marks and why.
    lines = [(e.get("data-key-code"), "".join(e.itertext()))
             for e in root.iter(SVG + "text") if e.get("class") == "u"]
    if len(lines) != len(listed):
        fail(f"{len(lines)} records listed, {len(listed)} expected")
    for (code, text), record in zip(lines, listed):
        command = "" if record["id"] == 0 else f"{record['command']} ({record['id']})"
        flags = int(record["flags"], 16)
        marks = ("M" if record["id"] != 0 and record["menu"] else "") + "".join(
            mark for bit, mark in ((1, "N"), (2, "A"), (4, "U")) if flags & bit) + ("+" if flags & 0xF8 else "")
        why = (f"repeat of {record['repeat_of']}" if record["repeat_of"] else
               "unnamed" if record["name"] == "Unknown" else "no command")
        expected = " ".join(f"{record['name']} ({record['code']}) {command} {marks} {why}".split())
        if code != record["code"] or " ".join(text.split()) != expected:
            fail(f"listed {code} {text!r}, expected {expected!r}")
            break

    # The layers drawn are those with a drawn binding; the others are named.
    expected_layers = [name for name in LAYERS if any(layer_of(r["name"]) == name for r in drawn)]
    got_layers = [g.get("data-layer") for g in root.iter(SVG + "g") if g.get("class") == "layer"]
    if got_layers != expected_layers:
        fail(f"layers {got_layers}, expected {expected_layers}")
    left_out = [name for name in LAYERS if name not in expected_layers]
    note = ("Left out, as the file binds no key there: " + ", ".join(left_out) + "."
            if left_out else "Every layer binds at least one key.")
    if not any("".join(e.itertext()) == note for e in root.iter(SVG + "text")):
        fail(f"no line {note!r}")
    # No text names a command that the file does not bind.
    bound = {record["command"] for record in records if record["id"] != 0}
    words = set(re.findall(r"[A-Za-z]+", " ".join("".join(e.itertext()) for e in root.iter(SVG + "text"))))
    for name in sorted((words & COMMAND_NAMES) - bound):
        fail(f"the drawing names {name}, which the file does not bind")
    print(f"{label}: {len(drawn)} drawn, {len(listed)} listed, layers {', '.join(got_layers) or 'none'}")


def check_all(bindlist, writer, sample, work, failures):
    def written(name, text):
        source = os.path.join(work, name + ".txt")
        with open(source, "w") as out:
            out.write(text)
        target = os.path.join(work, name + ".kmp")
        run(writer + [source, target])
        return target

    # The named codes, from the report of every code there is, each bound
    # to a command with a name or without, with every flag byte in turn.
    named = []
    for part in ("all_keys_1.kmp", "all_keys_2.kmp"):
        named += [r["code"] for r in report_records(bindlist, part) if r["name"] != "Unknown"]
    if len(named) != 413:
        failures.append(f"{len(named)} named codes in the report, expected 413")
    ids = [100, 550, 2550, 6200, 3610, 1000, -5, 5650]
    every = "".join(f"key 0x{code} {ids[i % len(ids)]} {i % 256} {i % 2}\n" for i, code in enumerate(named))
    # The sample's records twice over.
    with open(sample, "rb") as source:
        sample_bytes = source.read()
    twice = os.path.join(work, "sample_twice.kmp")
    with open(twice, "wb") as out:
        count = int.from_bytes(sample_bytes[16:18], "little")
        out.write(sample_bytes[:16] + (2 * count).to_bytes(2, "little") + sample_bytes[18:] * 2)

    cases = [
        ("sample", sample),
        ("every named code bound at once", written("every_named", every)),
        ("only codes without a name",
         written("only_unknown", "keys 0x0100 0x01FF 3300 5 1\nkeys 0x8079 0x8079 150 0 0\n")),
        ("repeated codes", twice),
        ("repeats of codes first bound to nothing",
         written("repeats", "key 0x800D 0 1 1\nkey 0x800D 3300 0 0\nkey 0x0240 150 2 0\nkey 0x0240 200 4 1\n")),
        ("the largest file", written("largest", "writer 4 0 0\nkeys 0x7000 0xEFFE 3300 0x05 1\n")),
        ("two commands and a code three times",
         written("two_commands", "key 0x0003 1300 0 0\nkey 0x0013 2100 0 1\nkey 0x0013 1300 0 0\n"
                                 "key 0x0003 2100 0 1\nkey 0x0013 2100 0 0\n")),
        ("header only", "header_only.kmp"),
    ]
    for label, path in cases:
        check(label, bindlist, path, failures)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--writer", required=True)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--sample", required=True)
    options = parser.parse_args()
    emulator = [word for word in options.emulator.split(";") if word]
    if standing_in(emulator):
        return
    sample = os.path.abspath(options.sample)
    os.chdir(options.dir)
    # Paths relative to the fixture folder, which every emulator can open.
    work = os.path.relpath(tempfile.mkdtemp(prefix="bindlist-svg-", dir="."))
    failures = []
    try:
        check_all(emulator + [options.binary], emulator + [options.writer], sample, work, failures)
    finally:
        shutil.rmtree(work)
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
