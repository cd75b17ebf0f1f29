#!/usr/bin/env bash
# How long the sheet takes to show its first screen in headless Chromium,
# against a trivial page: chromium started on the page at 1280 by 800 px,
# taking a screenshot of what a reader first sees, timed by hyperfine from
# start to exit. The start of the browser is in both; what the sheet adds
# is its parse, style, layout and paint. Measured in pairs, the order
# swapped each pair, the median of the pairs' ratios kept:
#   - the uniform largest file's sheet (tests/guard/largest.txt) and the
#     varied one's (bench/varied_keymap.py): at most 4 times the trivial page;
#   - the shipped sample's sheet: at most 1.5 times.
# Exits 1 if a target is missed, 2 if a tool it needs is missing.
#   bench/browser_open.sh BINDLIST KMP_WRITER [PAIRS]   (default 7 pairs)
#   needs: chromium, hyperfine, python3
set -euo pipefail
bindlist=$1 writer=$2 pairs=${3:-7}
here=$(cd "$(dirname "$0")" && pwd)

. "$here/bench_build.sh"
bench_need browser_open.sh chromium:chromium hyperfine:hyperfine python3:python3

run=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-browser.XXXXXX")
trap 'rm -rf "$run"' EXIT
python3 "$here/varied_keymap.py" "$run/varied.txt"
"$writer" "$here/../tests/guard/largest.txt" "$run/uniform.kmp" "$run/varied.txt" "$run/varied.kmp"
"$bindlist" --html "$run/uniform.kmp" >"$run/uniform.html"
"$bindlist" --html "$run/varied.kmp" >"$run/varied.html"
"$bindlist" --html "$here/../examples/default.kmp" >"$run/sample.html"
printf '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8"><title>t</title></head><body><p>t</p></body></html>\n' \
    >"$run/trivial.html"

# The browser tests' own command line (tests/e2e/headless_chromium.py).
open_command() {  # page
    python3 - "$here/../tests/e2e" "$run/profile" "$run/shot.png" "$1" <<'PY'
import shlex, sys
sys.path.insert(0, sys.argv[1])
from headless_chromium import chromium_command
print(shlex.join(chromium_command(sys.argv[2], "--hide-scrollbars", "--window-size=1280,800",
                                  f"--screenshot={sys.argv[3]}", "file://" + sys.argv[4])))
PY
}
trivial=$(open_command "$run/trivial.html")
hyperfine -N --warmup 2 --runs 1 "$trivial" >/dev/null 2>>"$run/hyperfine.log"

ratio_of() {  # page: median of the pairs' ratios, the sheet's and the trivial page's medians in ms
    local sheet pair
    sheet=$(open_command "$1")
    : >"$run/pairs.txt"
    for pair in $(seq 1 "$pairs"); do
        if [ $((pair % 2)) = 1 ]; then
            hyperfine -N --runs 1 --export-json "$run/pair.json" -n sheet "$sheet" -n trivial "$trivial" \
                >/dev/null 2>>"$run/hyperfine.log"
        else
            hyperfine -N --runs 1 --export-json "$run/pair.json" -n trivial "$trivial" -n sheet "$sheet" \
                >/dev/null 2>>"$run/hyperfine.log"
        fi
        python3 - "$run/pair.json" >>"$run/pairs.txt" <<'PY'
import json, sys
times = {r["command"]: r["times"][0] for r in json.load(open(sys.argv[1]))["results"]}
print(times["sheet"], times["trivial"])
PY
    done
    python3 - "$run/pairs.txt" <<'PY'
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
print(f"{statistics.median(s / t for s, t in pairs):.2f} {statistics.median(s for s, _ in pairs) * 1e3:.0f}",
      f"{statistics.median(t for _, t in pairs) * 1e3:.0f}")
PY
}

missed=0
for row in "uniform|4" "varied|4" "sample|1.5"; do
    IFS='|' read -r file target <<<"$row"
    read -r ratio sheet_ms trivial_ms < <(ratio_of "$run/$file.html")
    text="first screen, $file file's sheet ($(stat -c %s "$run/$file.html") bytes): median of $pairs pair ratios"
    text+=" ${ratio}x (sheet ${sheet_ms} ms, trivial page ${trivial_ms} ms; target at most ${target}x)"
    if python3 -c "import sys; sys.exit(0 if $ratio <= $target else 1)"; then
        echo "met     $text"
    else
        echo "MISSED  $text"
        missed=1
    fi
done
exit $missed
