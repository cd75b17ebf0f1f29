#!/usr/bin/env bash
# A key map kept in git and compared by bindlist --diff as a diff driver's
# command, as the manual page shows: records written in another order show
# no change, one binding changed shows as that key's two lines, and git
# ends as a diff that went well.
#   git_diff_driver.sh --binary BINDLIST [--emulator CMD] -- KMP_WRITER SAMPLE_SOURCE
# The emulator (see common.sh) runs kmp_writer as well as bindlist.
set -eu
. "$(dirname "$0")/common.sh"
parse_options "$@"
writer=${operands[0]} source=${operands[1]}
# git runs the command through the shell; a status of 1 is a difference.
git_keymap_repository git-diff diff.kmp.command 'f() { ' '--diff "$2" "$5"; [ $? -lt 2 ]; }; f'

failed=0
# The same records, last first: no key differs.
{ grep -v '^key ' "$source"; grep '^key ' "$source" | tac; } >reversed.txt
"${emulator[@]}" "$writer" reversed.txt keys.kmp
if ! git diff --no-color >diff.txt || [ -s diff.txt ]; then
    echo "FAIL: git diff failed, or found a change, after the records were reversed:"
    cat diff.txt
    failed=1
fi

# Enter runs Copy, on the menu, in place of NewLine.
sed 's/^key 0x800D 3300 0x05 0/key 0x800D 1300 0x05 1/' "$source" >changed.txt
"${emulator[@]}" "$writer" changed.txt keys.kmp
if ! git diff --no-color >diff.txt; then
    echo "FAIL: git diff failed after Enter changed:"
    failed=1
fi
grep '^[-+]' diff.txt | grep -v -e '^--- ' -e '^+++ ' >changed_lines.txt || true
printf '%s\n' '-Enter              (800D) : 05 NOREMAP         ALWAYSUSE : NewLine (3300)' \
    '+Enter              (800D) : 05 NOREMAP         ALWAYSUSE : Copy (1300); on menu' >want.txt
if ! cmp -s want.txt changed_lines.txt; then
    echo "FAIL: the diff's changed lines differ (- expected, + got):"
    diff -u want.txt changed_lines.txt | sed -n '3,$p'
    echo "the whole diff:"
    cat diff.txt
    failed=1
fi
exit "$failed"
