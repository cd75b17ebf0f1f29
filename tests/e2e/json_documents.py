#!/usr/bin/env python3
"""Checks the documents of bindlist --json as a program that reads them would.

For each key-map file given, runs bindlist --json and bindlist on it, then:
  - parses the document strictly (UTF-8 only, no NaN or Infinity, no key
    twice) and validates it against the installed JSON Schema (draft 2020-12);
  - checks what the schema cannot say: the fields in their order, LF line
    ends, one binding to a line, as many bindings as key_count, the hex
    digits and flag words agreeing with the numbers, the key's parts
    making its name, and repeat_of naming the first earlier binding of the
    same key code;
  - rebuilds the key-map file from the document, header and every record
    with its reserved bytes, and compares it with the file byte for byte;
  - compares each name with the one the report prints for the same record.
Each expected text given with --document is parsed and validated as well.

  json_documents.py --binary PATH [--emulator CMD] --schema FILE --dir DIR
                    [--document FILE ...] [-- KMP...]
Without the Python module jsonschema the check prints "skipped: ..." and ends.
"""
import argparse
import json
import os
import struct
import subprocess
import sys

from stand_in import standing_in

SIGNATURE = b"XOLKmP\xad\xf4"
TOP_FIELDS = ["schema", "path", "format_version", "writer", "key_count", "bindings"]
WRITER_FIELDS = ["major", "minor", "build"]
BINDING_FIELDS = ["key_code", "key_code_hex", "key_name", "prefix", "modifiers", "key", "reserved_hex", "flags",
                  "flag_words", "command_id", "command_name", "on_menu", "repeat_of"]
FLAG_WORDS = [(0x01, "NOREMAP"), (0x02, "ALTERED"), (0x04, "ALWAYSUSE")]

failures = []


def fail(where, text):
    failures.append(f"FAIL: {where}: {text}")


class Fields(list):
    """An object's members, in the order the document gives them."""


def pairs_once(pairs):
    names = [name for name, _ in pairs]
    repeated = sorted({name for name in names if names.count(name) > 1})
    if repeated:
        raise ValueError(f"member {', '.join(repeated)} given twice")
    return Fields(pairs)


def no_constant(name):
    raise ValueError(f"{name} is no JSON number")


def as_plain(value):
    """The parsed value with its objects as dicts, for the validator."""
    if isinstance(value, Fields):
        return {name: as_plain(member) for name, member in value}
    if isinstance(value, list):
        return [as_plain(item) for item in value]
    return value


def field_order(where, value, wanted):
    got = [name for name, _ in value] if isinstance(value, Fields) else None
    if got != wanted:
        fail(where, f"fields {got}, expected {wanted}")


def strict_parse(where, data):
    """The document parsed with nothing let through, or None."""
    try:
        text = data.decode("utf-8", errors="strict")
        return json.loads(text, object_pairs_hook=pairs_once, parse_constant=no_constant)
    except (UnicodeDecodeError, ValueError) as error:
        fail(where, f"not strict JSON: {error}")
        return None


def check_document(where, data, validator):
    """Parses and validates one document; gives it as dicts, or None."""
    if b"\r" in data:
        fail(where, "a CR in the document: lines end in LF alone")
    if not data.endswith(b"}\n"):
        fail(where, "the document does not end in '}' and LF")
    parsed = strict_parse(where, data)
    if parsed is None:
        return None
    document = as_plain(parsed)
    for error in validator.iter_errors(document):
        fail(where, f"schema: {'/'.join(map(str, error.absolute_path))}: {error.message}")
    field_order(where, parsed, TOP_FIELDS)
    writer = dict(parsed).get("writer")
    field_order(f"{where}: writer", writer, WRITER_FIELDS)
    for number, binding in enumerate(dict(parsed).get("bindings", [])):
        field_order(f"{where}: binding {number}", binding, BINDING_FIELDS)
    bindings = document.get("bindings", [])
    if len(bindings) != document.get("key_count"):
        fail(where, f"{len(bindings)} bindings, key_count {document.get('key_count')}")
    lines = data.split(b"\n")
    binding_lines = [line for line in lines if line.startswith(b"    {")]
    if len(binding_lines) != len(bindings) or any(not line.rstrip(b",").endswith(b"}") for line in binding_lines):
        fail(where, "not one binding to a line")
    for number, binding in enumerate(bindings):
        at = f"{where}: binding {number}"
        if binding.get("key_code_hex") != f"{binding.get('key_code', -1):04X}":
            fail(at, f"key_code_hex {binding.get('key_code_hex')} for key_code {binding.get('key_code')}")
        words = [word for mask, word in FLAG_WORDS if binding.get("flags", 0) & mask]
        if binding.get("flag_words") != words:
            fail(at, f"flag_words {binding.get('flag_words')} for flags {binding.get('flags')}")
        if binding.get("command_id") == 0 and binding.get("command_name") is not None:
            fail(at, "a command name for command id 0")
        check_key_parts(at, binding)
    check_repeats(where, bindings)
    return document


def check_key_parts(where, binding):
    """The prefix, the modifiers and the key put together give the name."""
    parts = (binding.get("prefix"), binding.get("modifiers"), binding.get("key"))
    name = binding.get("key_name")
    if name is None:
        if parts != (None, None, None):
            fail(where, f"key parts {parts} for a code without a name")
        return
    prefix, modifiers, key = parts
    if not isinstance(modifiers, list) or not isinstance(key, str):
        fail(where, f"key parts {parts} for {name}")
        return
    joined = (prefix + " " if prefix is not None else "") + "".join(word + "-" for word in modifiers) + key
    if joined != name:
        fail(where, f"key parts {parts} make {joined!r}, the name is {name!r}")


def check_repeats(where, bindings):
    """repeat_of is the index of the first earlier binding of the same code."""
    first = {}
    for number, binding in enumerate(bindings):
        code = binding.get("key_code")
        wanted = first.get(code)
        first.setdefault(code, number)
        if binding.get("repeat_of") != wanted:
            fail(f"{where}: binding {number}", f"repeat_of {binding.get('repeat_of')}, expected {wanted}")


def rebuilt(document):
    """The key-map file's bytes, from the document alone."""
    writer = document["writer"]
    data = bytearray(SIGNATURE)
    data += struct.pack("<hhhhh", document["format_version"], writer["major"], writer["minor"], writer["build"],
                        document["key_count"])
    for binding in document["bindings"]:
        data += struct.pack("<H", binding["key_code"])
        data += bytes.fromhex(binding["reserved_hex"])
        data += struct.pack("<hBB", binding["command_id"], binding["flags"], binding["on_menu"])
    return bytes(data)


def report_names(report):
    """Each entry of the report: its key name and code, and the command's
    name and id where a command is bound."""
    lines = report.replace("\r\n", "\n").split("\n")
    entries = []
    for line in lines[8:]:
        if line.startswith(" " * 26 + ": "):
            rest = line[28:].removesuffix("; on menu")
            name, _, number = rest.rpartition(" (")
            entries[-1]["command"] = (name, int(number.rstrip(")")))
        elif line:
            entries.append({"key": (line[:18].rstrip(), int(line[20:24], 16)), "command": None})
    return entries


def check_names(where, document, report):
    entries = report_names(report)
    if len(entries) != len(document["bindings"]):
        fail(where, f"{len(entries)} report entries, {len(document['bindings'])} bindings")
        return
    for number, (binding, entry) in enumerate(zip(document["bindings"], entries)):
        shown = binding["key_name"] if binding["key_name"] is not None else "Unknown"
        if entry["key"] != (shown, binding["key_code"]):
            fail(f"{where}: binding {number}", f"key {shown} {binding['key_code']}, the report {entry['key']}")
        if binding["command_id"] == 0:
            wanted = None
        else:
            wanted = (binding["command_name"] if binding["command_name"] is not None else "Unknown",
                      binding["command_id"])
        if entry["command"] != wanted:
            fail(f"{where}: binding {number}", f"command {wanted}, the report {entry['command']}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--emulator", default="")
    parser.add_argument("--schema", required=True)
    parser.add_argument("--dir", required=True)
    parser.add_argument("--document", action="append", default=[])
    parser.add_argument("files", nargs="*")
    options = parser.parse_args()
    try:
        import jsonschema
    except ImportError:
        print("skipped: the Python module jsonschema is not installed (Debian's python3-jsonschema)")
        return 0
    if not hasattr(jsonschema, "Draft202012Validator"):
        print("skipped: this jsonschema knows no draft 2020-12; it came with version 4.0 "
              "(Debian's python3-jsonschema from bookworm on)")
        return 0

    with open(options.schema, "rb") as schema_file:
        schema = strict_parse(options.schema, schema_file.read())
    if schema is None:
        print("\n".join(failures))
        return 1
    schema = as_plain(schema)
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)

    for path in options.document:
        with open(path, "rb") as document_file:
            check_document(os.path.basename(path), document_file.read(), validator)

    emulator = [word for word in options.emulator.split(";") if word]
    if options.files and standing_in(emulator):
        return
    run = emulator + [options.binary]
    os.chdir(options.dir)
    for path in options.files:
        json_run = subprocess.run(run + ["--json", path], capture_output=True, stdin=subprocess.DEVNULL)
        report_run = subprocess.run(run + [path], capture_output=True, stdin=subprocess.DEVNULL)
        if json_run.returncode != 0 or json_run.stderr or report_run.returncode != 0:
            fail(path, f"exit status {json_run.returncode}, report {report_run.returncode}: "
                       f"{json_run.stderr.decode(errors='replace').strip()}")
            continue
        document = check_document(path, json_run.stdout, validator)
        if document is None:
            continue
        if document["path"] != path:
            fail(path, f"path {document['path']!r}")
        try:
            data = rebuilt(document)
        except (KeyError, TypeError, ValueError, struct.error) as error:
            fail(path, f"cannot rebuild the file: {error!r}")
            continue
        with open(path, "rb") as keymap:
            original = keymap.read()
        if data != original:
            differs = next((i for i, (a, b) in enumerate(zip(data, original)) if a != b), min(len(data), len(original)))
            fail(path, f"rebuilt file differs from byte {differs} ({len(data)} bytes, the file {len(original)})")
        check_names(path, document, report_run.stdout.decode("utf-8"))
        print(f"{path}: {len(document['bindings'])} bindings: valid, rebuilt, names as in the report")

    print("\n".join(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
