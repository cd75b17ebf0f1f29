#!/usr/bin/env bash
# Whole-process figures of bindlist beside cat printing the same report
# bytes, each printed beside its target:
#   1. the largest valid file (32,767 records): median wall time at most 1.1
#      times cat's (alternating rounds of hyperfine runs);
#   2. the shipped sample: no more instructions than cat printing its report;
#   3. all heap allocations of a run together at most the body's size plus
#      128 KiB (valgrind's heap summary);
#   4. bindlist --json on the largest file beside cat printing the same JSON
#      bytes: median wall time at most 1.5 times cat's (the same alternating
#      rounds);
#   5. bindlist --svg on the largest file beside cat printing the same SVG
#      bytes: median wall time at most 2 times cat's;
#   6. bindlist --html on the largest file beside cat printing the same HTML
#      bytes: median wall time at most 2 times cat's;
#   7. the counts that CI guards as well (bench/guard.sh): instructions of
#      the report, of --json, of --svg and of --html on the largest file,
#      and the report's write calls.
# Both commands write to /dev/null. Exits 1 if a target is missed, 2 if a
# tool it needs is missing (it says which).
#   bench/compare.sh [ROUNDS]   (default 10 rounds of 30 runs each)
#   needs: cmake, ninja-build, libbenchmark-dev, hyperfine, valgrind, strace, python3
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}

# What it needs, by command and Debian package; Google Benchmark
# (libbenchmark-dev) is checked when the bench preset is configured.
need=()
for tool in cmake:cmake ninja:ninja-build hyperfine:hyperfine valgrind:valgrind strace:strace python3:python3; do
    command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "compare.sh needs: ${need[*]} (apt-get install ${need[*]})" >&2
    exit 2
fi

mkdir -p build
if ! cmake --preset bench >build/bench-configure.log 2>&1; then
    echo "compare.sh: the bench preset does not configure:" >&2
    grep -A3 'CMake Error' build/bench-configure.log >&2 || cat build/bench-configure.log >&2
    exit 2
fi
cmake --build --preset bench >/dev/null
bindlist=build/bench/bindlist
work=build/bench/compare
mkdir -p "$work"

# The largest valid file (tests/guard/largest.txt): every record bound to a
# command on the menu, so every entry has both its lines.
build/bench/tests/kmp_writer tests/guard/largest.txt "$work/largest.kmp"
"$bindlist" "$work/largest.kmp" >"$work/largest.report"
"$bindlist" --json "$work/largest.kmp" >"$work/largest.json"
"$bindlist" --svg "$work/largest.kmp" >"$work/largest.svg"
"$bindlist" --html "$work/largest.kmp" >"$work/largest.html"
"$bindlist" examples/default.kmp >"$work/sample.report"

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
heap_bytes() {
    valgrind "$@" 2>&1 >/dev/null | sed -n 's/.*total heap usage:.*, \([0-9,]*\) bytes allocated.*/\1/p' | tr -d ,
}

# Wall time: rounds of runs, the order of the two commands swapped each
# round, every single run's time kept; the medians of bindlist's runs and
# of cat's. `medians NAME COMMAND CAT_COMMAND` sets NAME_tool and NAME_cat.
medians() {  # name, command, cat command
    local name=$1 tool=$2 reference=$3 round first second
    for round in $(seq 1 "$rounds"); do
        if [ $((round % 2)) = 1 ]; then
            first=$tool second=$reference
        else
            first=$reference second=$tool
        fi
        hyperfine -N --warmup 5 --runs 30 --export-json "$work/$name-round-$round.json" \
            "$first" "$second" >/dev/null 2>>"$work/hyperfine.log"
    done
    read -r "${name}_tool" "${name}_cat" < <(python3 - "$work" "$name" "$rounds" <<'PY'
import json, statistics, sys
work, name, rounds = sys.argv[1], sys.argv[2], int(sys.argv[3])
times = {"bindlist": [], "cat": []}
for r in range(1, rounds + 1):
    for result in json.load(open(f"{work}/{name}-round-{r}.json"))["results"]:
        times["cat" if result["command"].startswith("cat ") else "bindlist"] += result["times"]
print(statistics.median(times["bindlist"]), statistics.median(times["cat"]))
PY
)
}
medians report "$bindlist $work/largest.kmp" "cat $work/largest.report"
medians json "$bindlist --json $work/largest.kmp" "cat $work/largest.json"
medians svg "$bindlist --svg $work/largest.kmp" "cat $work/largest.svg"
medians html "$bindlist --html $work/largest.kmp" "cat $work/largest.html"

sample_instructions=$(instructions "$bindlist" examples/default.kmp)
cat_sample_instructions=$(instructions cat "$work/sample.report")
body=$(( $(stat -c %s "$work/largest.kmp") - 18 ))
heap=$(heap_bytes "$bindlist" "$work/largest.kmp")

missed=0
verdict() {  # met?, text
    if [ "$1" = 1 ]; then echo "met     $2"; else echo "MISSED  $2"; missed=1; fi
}
ratio() {  # tool seconds, cat seconds, target: ratio, both in ms, met?
    python3 - "$@" <<'PY'
import sys
tool, cat, target = map(float, sys.argv[1:])
print(f"{tool / cat:.3f} {tool * 1e3:.3f} {cat * 1e3:.3f} {1 if tool <= target * cat else 0}")
PY
}
read -r ratio tool_ms cat_ms ratio_met < <(ratio "$report_tool" "$report_cat" 1.1)
read -r json_ratio json_ms json_cat_ms json_ratio_met < <(ratio "$json_tool" "$json_cat" 1.5)
read -r svg_ratio svg_ms svg_cat_ms svg_ratio_met < <(ratio "$svg_tool" "$svg_cat" 2)
read -r html_ratio html_ms html_cat_ms html_ratio_met < <(ratio "$html_tool" "$html_cat" 2)

echo "bindlist against cat, largest file: $(stat -c %s "$work/largest.report") report bytes," \
    "$(stat -c %s "$work/largest.json") JSON bytes, $(stat -c %s "$work/largest.svg") SVG bytes," \
    "$(stat -c %s "$work/largest.html") HTML bytes"
verdict "$ratio_met" "1a. wall time, largest file: median ${tool_ms} ms, cat ${cat_ms} ms: ${ratio}x (target at most 1.1x)"
verdict $((sample_instructions <= cat_sample_instructions)) \
    "2.  instructions, sample: ${sample_instructions}, cat of its report ${cat_sample_instructions} (target at most cat's)"
verdict $((heap <= body + 131072)) \
    "3.  heap, largest file: ${heap} bytes in all, body ${body} + 131072 = $((body + 131072)) (target at most that)"
verdict "$json_ratio_met" \
    "4a. --json wall time, largest file: median ${json_ms} ms, cat ${json_cat_ms} ms: ${json_ratio}x (target at most 1.5x)"
verdict "$svg_ratio_met" \
    "5a. --svg wall time, largest file: median ${svg_ms} ms, cat ${svg_cat_ms} ms: ${svg_ratio}x (target at most 2x)"
verdict "$html_ratio_met" \
    "6a. --html wall time, largest file: median ${html_ms} ms, cat ${html_cat_ms} ms: ${html_ratio}x (target at most 2x)"
# The counts that CI guards as well: instructions and write calls.
if ! bash bench/guard.sh "$bindlist" build/bench/tests/kmp_writer "$work/guard"; then
    missed=1
fi
exit $missed
