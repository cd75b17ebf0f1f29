#!/usr/bin/env bash
# Runs bindlist on a pseudo-terminal, where under wine its two streams are a
# console, and compares what reaches the terminal with the expected texts:
# a path must show as the characters that were typed. The terminal is drawn
# a character at a time with cursor moves and erasures; those are taken out,
# a move forward stands for the spaces it skips, and spaces at the ends of
# lines, which the terminal never draws, do not count.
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

command=$(printf '%q ' "${emulator[@]}" "$binary" "$@")
# script runs the command with $SHELL, or /bin/sh where none is set; printf
# %q may quote a name as $'...', which only bash reads, so the command runs
# in the bash that runs this script, whatever the caller's environment; the
# terminal is of one kind for every caller too.
SHELL=$BASH TERM=xterm script -qec "$command" /dev/null </dev/null >"$scratch/terminal"
got_status=$?
perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\e[()][0-9A-Za-z]//g; s/\r//g; s/ +$//' \
    "$scratch/terminal" >"$scratch/got"
cat "$expect.stdout" "$expect.stderr" | sed 's/ *$//' >"$scratch/want"

if [ "$got_status" != "$status" ]; then
    echo "FAIL: exit status $got_status, expected $status"
    failed=1
fi
compare "the terminal's text" "$scratch/want" "$scratch/got"
exit $failed
