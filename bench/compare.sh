#!/usr/bin/env bash
# Whole-process figures of bindlist beside cat printing the same bytes, on
# the key maps the guard takes (bench/guard.sh): the uniform largest file
# (tests/guard/largest.txt), the varied one (bench/varied_keymap.py) and the
# shipped sample. Each printed beside its target:
#   1. wall time of every view against cat of that view's own bytes, both
#      writing to /dev/null, in pairs: the two commands one after the other,
#      which goes first swapped each pair, the ratio taken within each pair
#      and the median of the ratios kept, so that the machine's drift over
#      the minutes lands in both. On both large files: the report and --json
#      at most 1.0 times cat, --svg at most 1.3 times, --html at most 1.5
#      times. The sample's ratios, and the same pairs writing to a file and
#      into a pipe, are printed without a target;
#   2. the sample's report: no more instructions than cat printing it;
#   3. all heap allocations of a run together at most the body's size plus
#      128 KiB (valgrind's heap summary), on the uniform file;
#   4. the counts that CI guards as well (bench/guard.sh): instructions of
#      every view on the three files, and the report's write calls.
# Exits 1 if a target is missed, 2 if a tool it needs is missing (it says
# which).
#   bench/compare.sh [PAIRS]   (default 31 pairs a view, file and output)
#   needs: cmake, ninja-build, libbenchmark-dev, hyperfine, valgrind, strace, python3
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-31}

# What it needs, by command and Debian package; Google Benchmark
# (libbenchmark-dev) is checked when the bench preset is configured.
. bench/bench_build.sh
bench_build compare.sh cmake:cmake ninja:ninja-build hyperfine:hyperfine valgrind:valgrind strace:strace python3:python3
writer=build/bench/tests/kmp_writer
work=build/bench/compare
mkdir -p "$work"
# This run's own files, so that two runs at once do not share them.
run=$(mktemp -d "$work/run.XXXXXX")
trap 'rm -rf "$run"' EXIT

python3 bench/varied_keymap.py "$run/varied.txt"
"$writer" tests/guard/largest.txt "$run/uniform.kmp" "$run/varied.txt" "$run/varied.kmp"
cp examples/default.kmp "$run/sample.kmp"
files=(uniform varied sample)
views=("|report|1.0" "--json|json|1.0" "--svg|svg|1.3" "--html|html|1.5")
for file in "${files[@]}"; do
    for row in "${views[@]}"; do
        IFS='|' read -r option name _ <<<"$row"
        "$bindlist" $option "$run/$file.kmp" >"$run/$file.$name"
    done
done

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
heap_bytes() {
    valgrind "$@" 2>&1 >/dev/null | sed -n 's/.*total heap usage:.*, \([0-9,]*\) bytes allocated.*/\1/p' | tr -d ,
}

# `pair_ratios OUTPUT COMMAND CAT_COMMAND`: PAIRS pairs of single runs, one
# hyperfine call a pair, the order swapped each pair, every pair's times
# kept; prints the median of the pairs' ratios, bindlist's and cat's median
# in ms. OUTPUT is null, pipe or a file, as hyperfine's --output takes it.
pair_ratios() {
    local output=$1 tool=$2 reference=$3 pair
    : >"$run/pairs.txt"
    hyperfine -N --warmup 3 --runs 3 --output="$output" "$tool" "$reference" >/dev/null 2>>"$run/hyperfine.log"
    for pair in $(seq 1 "$pairs"); do
        if [ $((pair % 2)) = 1 ]; then
            hyperfine -N --runs 1 --output="$output" --export-json "$run/pair.json" "$tool" "$reference" \
                >/dev/null 2>>"$run/hyperfine.log"
        else
            hyperfine -N --runs 1 --output="$output" --export-json "$run/pair.json" "$reference" "$tool" \
                >/dev/null 2>>"$run/hyperfine.log"
        fi
        python3 - "$run/pair.json" >>"$run/pairs.txt" <<'PY'
import json, sys
times = {}
for result in json.load(open(sys.argv[1]))["results"]:
    times["cat" if result["command"].startswith("cat ") else "bindlist"] = result["times"][0]
print(times["bindlist"], times["cat"])
PY
    done
    python3 - "$run/pairs.txt" <<'PY'
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
ratio = statistics.median(tool / cat for tool, cat in pairs)
tool = statistics.median(tool for tool, _ in pairs)
cat = statistics.median(cat for _, cat in pairs)
print(f"{ratio:.3f} {tool * 1e3:.3f} {cat * 1e3:.3f}")
PY
}

missed=0
verdict() {  # met?, text
    if [ "$1" = 1 ]; then echo "met     $2"; else echo "MISSED  $2"; missed=1; fi
}
figure() {  # text
    echo "figure  $1"
}

for file in "${files[@]}"; do
    echo "$file file: $(stat -c %s "$run/$file.kmp") bytes; report $(stat -c %s "$run/$file.report")," \
        "JSON $(stat -c %s "$run/$file.json"), SVG $(stat -c %s "$run/$file.svg"), HTML $(stat -c %s "$run/$file.html") bytes"
    for row in "${views[@]}"; do
        IFS='|' read -r option name target <<<"$row"
        tool="$bindlist $option $run/$file.kmp"
        reference="cat $run/$file.$name"
        read -r ratio tool_ms cat_ms < <(pair_ratios null "$tool" "$reference")
        text="$name, $file file, to /dev/null: median of $pairs pair ratios ${ratio}x (bindlist ${tool_ms} ms, cat ${cat_ms} ms)"
        if [ "$file" = sample ]; then
            figure "$text"
        else
            verdict "$(python3 -c "print(1 if $ratio <= $target else 0)")" "$text (target at most ${target}x)"
        fi
        read -r ratio tool_ms cat_ms < <(pair_ratios "$run/out" "$tool" "$reference")
        figure "$name, $file file, to a file: ${ratio}x (bindlist ${tool_ms} ms, cat ${cat_ms} ms)"
        read -r ratio tool_ms cat_ms < <(pair_ratios pipe "$tool" "$reference")
        figure "$name, $file file, into a pipe: ${ratio}x (bindlist ${tool_ms} ms, cat ${cat_ms} ms)"
    done
done

sample_instructions=$(instructions "$bindlist" "$run/sample.kmp")
cat_sample_instructions=$(instructions cat "$run/sample.report")
verdict $((sample_instructions <= cat_sample_instructions)) \
    "instructions, sample's report: ${sample_instructions}, cat of its report ${cat_sample_instructions} (target at most cat's)"
body=$(($(stat -c %s "$run/uniform.kmp") - 18))
heap=$(heap_bytes "$bindlist" "$run/uniform.kmp")
verdict $((heap <= body + 131072)) \
    "heap, uniform file: ${heap} bytes in all, body ${body} + 131072 = $((body + 131072)) (target at most that)"
# The counts that CI guards as well: instructions and write calls.
if ! bash bench/guard.sh "$bindlist" "$writer" "$run/guard"; then
    missed=1
fi
exit $missed
