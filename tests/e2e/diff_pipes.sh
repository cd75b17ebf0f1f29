#!/usr/bin/env bash
# bindlist --diff with either key map, or both, given as a shell's process
# substitution: a pipe read to its end and compared as the same bytes in a
# file would be. The pipe's path stands in the first lines as given.
#
#   diff_pipes.sh --binary PATH [--emulator CMD] [--crlf] --dir FIXTURES -- EXPECTED_DIR
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
expected=${operands[0]:?the folder of expected texts}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-diff-pipes.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cd "$dir" || exit 2
run=("${emulator[@]}" "$binary")

# check WHAT STATUS WANTED_OUT_FILE WANTED_ERR -- ARGS: the run's status, its
# standard output after the two lines that name the files (or all of it
# where none is wanted) and its standard error.
check() {
    local what=$1 status=$2 want_out=$3 want_err=$4
    shift 5
    "${run[@]}" "$@" >"$scratch/out" 2>"$scratch/err" </dev/null
    local got=$?
    if [ "$got" != "$status" ]; then
        echo "FAIL: $what: exit status $got, expected $status"
        failed=1
    fi
    if [ -s "$want_out" ]; then
        tail -n +3 "$scratch/out" >"$scratch/got"
        tail -n +3 "$want_out" | with_line_ends >"$scratch/want"
    else
        cp "$scratch/out" "$scratch/got"
        : >"$scratch/want"
    fi
    compare "$what: standard output" "$scratch/want" "$scratch/got"
    printf '%s' "$want_err" | with_line_ends >"$scratch/want_err"
    compare "$what: standard error" "$scratch/want_err" "$scratch/err"
}

: >"$scratch/none"
check "the old file from a pipe" 1 "$expected/diff_changed.stdout" "" -- \
    --diff <(cat diff_old.kmp) diff_new.kmp
check "the new file from a pipe" 1 "$expected/diff_changed.stdout" "" -- \
    --diff diff_old.kmp <(cat diff_new.kmp)
check "both from pipes" 1 "$expected/diff_changed.stdout" "" -- \
    --diff <(cat diff_old.kmp) <(cat diff_new.kmp)
check "a shuffle from a pipe" 0 "$scratch/none" "" -- \
    --diff diff_old.kmp <(cat diff_shuffled.kmp)
check "nothing from a pipe" 2 "$scratch/none" $'Invalid file header\n' -- \
    --diff diff_old.kmp <(:)
check "a file with a byte too many from a pipe" 2 "$scratch/none" $'Invalid file header\n' -- \
    --diff <(cat diff_old.kmp; printf x) diff_old.kmp
# The paths stand as the shell gave them.
"${run[@]}" --diff <(cat diff_old.kmp) diff_new.kmp >"$scratch/out" 2>/dev/null </dev/null
if ! head -n 1 "$scratch/out" | grep -qE $'^--- /(dev/fd|proc/self/fd)/[0-9]+\t'; then
    echo "FAIL: the first line does not name the pipe's path:"
    head -n 1 "$scratch/out" | cat -A
    failed=1
fi
exit $failed
