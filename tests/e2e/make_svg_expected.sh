#!/usr/bin/env bash
# Writes the expected drawings and sheets (expected/svg_*.stdout,
# expected/html_*.stdout) anew from a build's bindlist, run as the end-to-end tests run it, for a change that is meant
# to change the drawing. Look at the renders before committing them (the
# README says how to make a picture of one).
#   make_svg_expected.sh BUILD_DIR     (default build/test)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build/test}")
expected=$PWD/tests/e2e/expected
fixtures=$build/tests/e2e/fixtures
if ! [ -e "$fixtures/three_records.kmp" ] || ! [ -e "$fixtures/"$'\xff\xfe keys.kmp' ]; then
    echo "make_svg_expected.sh: run the build's tests first, which write the fixtures" >&2
    exit 1
fi
draw() {  # name, folder, argument, option (default --svg)
    (cd "$2" && "$build/bindlist" "${4:---svg}" "$3") >"$expected/$1.stdout"
    echo "$1: $(wc -c <"$expected/$1.stdout") bytes"
}
draw svg_sample "$PWD" examples/default.kmp
draw svg_header_only "$fixtures" header_only.kmp
draw svg_three_records "$fixtures" three_records.kmp
draw svg_path_cyrillic "$fixtures" Ключи.kmp
draw svg_path_like_an_option "$fixtures" -keys.kmp
draw svg_path_not_utf8 "$fixtures" $'\xff\xfe keys.kmp'
draw html_sample "$PWD" examples/default.kmp --html
draw html_three_records "$fixtures" three_records.kmp --html
draw html_marks "$fixtures" html_marks.kmp --html
draw html_repeats "$fixtures" html_repeats.kmp --html
draw html_header_only "$fixtures" header_only.kmp --html
draw html_path_like_an_option "$fixtures" -keys.kmp --html
draw html_path_not_utf8 "$fixtures" $'\xff\xfe keys.kmp' --html
