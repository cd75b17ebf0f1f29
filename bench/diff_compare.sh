#!/usr/bin/env bash
# bindlist --diff beside cat printing the same comparison's bytes, on pairs
# of the largest valid files (32,767 records each) in which every record
# changed, of three kinds that users have:
#   1. uniform: one record for each code of a run of codes, all alike, and
#      the same codes with another command, flags and menu byte;
#   2. repeats: records drawn at random from the named keys (each held by
#      about 80 records), in random order, and the same keys in another
#      random order, each record with another command;
#   3. scattered: distinct codes at random over all 65,536, and the same
#      codes last first, each record with other flags.
# Target: the median wall time of each at most twice cat's (hyperfine,
# both commands alternating over the rounds). Both write to /dev/null.
# Exits 1 if a target is missed, 2 if a tool it needs is missing.
#   bench/diff_compare.sh [ROUNDS]   (default 10 rounds of 20 runs each)
#   needs: cmake, ninja-build, libbenchmark-dev, hyperfine, python3
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}

. bench/bench_build.sh
bench_build diff_compare.sh cmake:cmake ninja:ninja-build hyperfine:hyperfine python3:python3
work=build/bench/diff_compare
mkdir -p "$work"

# The three pairs, as kmp_writer descriptions, the same on every run.
python3 - "$work" tests/guard/largest.txt <<'PY'
import random, sys
work, largest = sys.argv[1], sys.argv[2]
rng = random.Random(40)
count = 32767
# The named command ids and key codes, as the tests list them, so that the
# pairs use the tables' vocabulary.
def listed(path, base):
    return [int(line.split()[0], base) for line in open(path) if line.strip() and not line.startswith("#")]
commands = listed("tests/e2e/names/command_names.txt", 10)
named = listed("tests/e2e/names/key_names.txt", 16)
def write(name, records):
    with open(f"{work}/{name}.txt", "w") as out:
        out.write("writer 3 10 412\n")
        for code, command, flags, menu in records:
            out.write(f"key {code:#06x} {command} {flags:#04x} {menu}\n")
open(f"{work}/uniform_old.txt", "w").write(open(largest).read())
open(f"{work}/uniform_new.txt", "w").write("writer 4 0 0\nkeys 0x7000 0xEFFE 1300 0x02 0\n")
old = [(rng.choice(named), rng.choice(commands), rng.randrange(256), rng.randrange(2)) for _ in range(count)]
new = [(code, commands[(commands.index(command) + 1) % len(commands)], flags, menu) for code, command, flags, menu in old]
rng.shuffle(new)
write("repeats_old", old)
write("repeats_new", new)
codes = rng.sample(range(65536), count)
old = [(code, rng.choice(commands), rng.randrange(256), rng.randrange(2)) for code in codes]
new = [(code, command, flags ^ 0x02, menu) for code, command, flags, menu in reversed(old)]
write("scattered_old", old)
write("scattered_new", new)
PY
pairs=(uniform repeats scattered)
for pair in "${pairs[@]}"; do
    build/bench/tests/kmp_writer "$work/${pair}_old.txt" "$work/${pair}_old.kmp" "$work/${pair}_new.txt" "$work/${pair}_new.kmp"
    status=0
    "$bindlist" --diff "$work/${pair}_old.kmp" "$work/${pair}_new.kmp" >"$work/$pair.diff" || status=$?
    if [ "$status" != 1 ]; then
        echo "diff_compare.sh: bindlist --diff of the $pair pair ended with $status, not 1" >&2
        exit 1
    fi
done

missed=0
for pair in "${pairs[@]}"; do
    tool="$bindlist --diff $work/${pair}_old.kmp $work/${pair}_new.kmp"
    reference="cat $work/$pair.diff"
    for round in $(seq 1 "$rounds"); do
        if [ $((round % 2)) = 1 ]; then set -- "$tool" "$reference"; else set -- "$reference" "$tool"; fi
        # A run that finds differences ends with 1, as it should.
        hyperfine -N -i --warmup 3 --runs 20 --export-json "$work/$pair-round-$round.json" "$@" \
            >/dev/null 2>>"$work/hyperfine.log"
    done
    read -r ratio tool_ms cat_ms met < <(python3 - "$work" "$pair" "$rounds" <<'PY'
import json, statistics, sys
work, pair, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
times = {"tool": [], "cat": []}
for r in range(1, rounds + 1):
    for result in json.load(open(f"{work}/{pair}-round-{r}.json"))["results"]:
        times["cat" if result["command"].startswith("cat ") else "tool"] += result["times"]
tool, cat = statistics.median(times["tool"]), statistics.median(times["cat"])
print(f"{tool / cat:.3f} {tool * 1e3:.3f} {cat * 1e3:.3f} {1 if tool <= 2 * cat else 0}")
PY
)
    if [ "$met" = 1 ]; then verdict=met; else verdict=MISSED; missed=1; fi
    printf '%-7s --diff, %-9s pair (%s bytes of output): median %s ms, cat %s ms: %sx (target at most 2x)\n' \
        "$verdict" "$pair" "$(stat -c %s "$work/$pair.diff")" "$tool_ms" "$cat_ms" "$ratio"
done
exit $missed
