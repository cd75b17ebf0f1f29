#!/usr/bin/env bash
# A key map kept in git and compared through bindlist as a textconv driver,
# as the manual page shows: after one binding changes, the diff's changed
# lines are that binding's report lines (and the path line, which names
# git's temporary copy of the old version).
#   git_textconv.sh --binary BINDLIST [--emulator CMD] -- KMP_WRITER SAMPLE_SOURCE
# The emulator (see common.sh) runs kmp_writer as well as bindlist.
set -eu
. "$(dirname "$0")/common.sh"
parse_options "$@"
writer=${operands[0]} source=${operands[1]}
git_keymap_repository git diff.kmp.textconv "" ""

# Enter runs Copy, on the menu, in place of NewLine.
sed 's/^key 0x800D 3300 0x05 0/key 0x800D 1300 0x05 1/' "$source" >changed.txt
"${emulator[@]}" "$writer" changed.txt keys.kmp
git diff --no-color >diff.txt
grep '^[-+]' diff.txt | grep -v -e '^--- ' -e '^+++ ' -e '^[-+]Key mapping file ' >changed_lines.txt || true
printf '%s\n' '-                          : NewLine (3300)' '+                          : Copy (1300); on menu' >want.txt
if ! cmp -s want.txt changed_lines.txt; then
    echo "FAIL: the diff's changed lines differ (- expected, + got):"
    diff -u want.txt changed_lines.txt | sed -n '3,$p'
    echo "the whole diff:"
    cat diff.txt
    exit 1
fi
