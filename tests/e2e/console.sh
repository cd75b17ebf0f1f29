#!/usr/bin/env bash
# Runs bindlist on a pseudo-terminal, where under wine its two streams are a
# console, and compares what reaches the terminal with the expected texts:
# a path must show as the characters that were typed (what the console
# draws besides them is taken out: console_shows in common.sh).
#
#   console.sh --emulator CMD --binary PATH --dir DIR --expect PREFIX
#              --status N -- ARGS...
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
set -- "${operands[@]}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-console.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
require_expected "$expect"
cd "$dir" || exit 2

on_terminal "$scratch/terminal" "${emulator[@]}" "$binary" "$@"
got_status=$?
console_shows "$scratch/terminal" >"$scratch/got"
cat "$expect.stdout" "$expect.stderr" | sed 's/ *$//' >"$scratch/want"

if [ "$got_status" != "$status" ]; then
    echo "FAIL: exit status $got_status, expected $status"
    failed=1
fi
compare "the terminal's text" "$scratch/want" "$scratch/got"
exit $failed
