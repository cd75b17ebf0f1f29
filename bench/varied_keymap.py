#!/usr/bin/env python3
"""Writes a kmp_writer description of a large key map that varies as a
person's does, for the guard and the comparison beside the uniform
tests/guard/largest.txt.

32,767 records: every named key code once, the rest on codes without a
name (drawn with repeats, so some codes come more than once); commands
named, unknown and 0; flags, the menu byte and the reserved bytes drawn
over their whole range; the records in no order. The same seed gives the
same bytes on every machine and every Python: the numbers come from a
64-bit generator of its own (splitmix64), not from the random module.

    varied_keymap.py OUTPUT [SEED]     (seed 39 unless given)
"""
import pathlib
import sys

RECORDS = 32767
MASK = (1 << 64) - 1


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        """A number from 0 to n - 1; the bias of a 64-bit remainder is far
        below anything a benchmark could see."""
        return self.next() % n


def table_numbers(path, base):
    numbers = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            numbers.append(int(line.split(" ", 1)[0], base))
    return numbers


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit("usage: varied_keymap.py OUTPUT [SEED]")
    seed = int(sys.argv[2]) if len(sys.argv) == 3 else 39
    names = pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e" / "names"
    named_codes = table_numbers(names / "key_names.txt", 16)
    named_ids = table_numbers(names / "command_names.txt", 10)
    named_code_set = set(named_codes)
    named_id_set = set(named_ids)
    unnamed_codes = [code for code in range(65536) if code not in named_code_set]
    unknown_ids = [i for i in range(-32768, 32768) if i != 0 and i not in named_id_set]

    rng = SplitMix64(seed)
    codes = list(named_codes)
    while len(codes) < RECORDS:
        codes.append(unnamed_codes[rng.below(len(unnamed_codes))])

    records = []
    for code in codes:
        kind = rng.below(4)  # half named commands, a quarter unknown, a quarter none
        if kind < 2:
            command = named_ids[rng.below(len(named_ids))]
        elif kind == 2:
            command = unknown_ids[rng.below(len(unknown_ids))]
        else:
            command = 0
        flags = rng.below(256)
        on_menu = 0 if rng.below(2) == 0 else 1 + rng.below(255)
        reserved = rng.below(1 << 32)
        records.append((code, command, flags, on_menu, reserved))

    # Fisher-Yates with the same generator: the records in no order.
    for i in range(len(records) - 1, 0, -1):
        j = rng.below(i + 1)
        records[i], records[j] = records[j], records[i]

    lines = [
        f"## A varied large key map (bench/varied_keymap.py, seed {seed}): every named",
        "## key code once, the rest on codes without a name, commands, flags, menu",
        "## and reserved bytes varied, records in no order.",
        "writer 4 0 0",
    ]
    for code, command, flags, on_menu, reserved in records:
        lines.append(f"key 0x{code:04X} {command} 0x{flags:02X} {on_menu} 0x{reserved:08X}")
    pathlib.Path(sys.argv[1]).write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
