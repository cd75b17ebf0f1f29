#!/usr/bin/env bash
# Runs the built bindlist once as a user would and compares standard output,
# standard error and the exit status with the expected ones, byte for byte:
# first with each stream in its own file, then with both in one file, where
# the banner and report must stand before any error line.
#
#   check.sh [options] -- ARGS...
#     --binary PATH     the bindlist to run
#     --emulator CMD    run it through CMD (the Windows build under wine)
#     --crlf            line ends of the expected texts become CR LF
#     --dir DIR         working folder; ARGS are relative to it
#     --expect PREFIX   PREFIX.stdout and PREFIX.stderr hold the expected texts
#     --status N        the expected exit status
#     --stdout MODE     file (default), full (/dev/full) or closed; with full
#                       and closed only standard error and the status count
#   An ARG of @empty@ stands for the empty argument.
set -u

emulator=()
crlf=0
dir=.
stdout_mode=file
binary=
expect=
status=
while [ $# -gt 0 ]; do
    case $1 in
    --binary) binary=$2; shift 2 ;;
    --emulator) [ -n "$2" ] && emulator=("$2"); shift 2 ;;
    --crlf) crlf=1; shift ;;
    --dir) dir=$2; shift 2 ;;
    --expect) expect=$2; shift 2 ;;
    --status) status=$2; shift 2 ;;
    --stdout) stdout_mode=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "check.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
args=()
for arg in "$@"; do
    [ "$arg" = @empty@ ] && arg=
    args+=("$arg")
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-e2e.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

# The expected texts with the line ends of the system under test.
expected() {
    if [ "$crlf" = 1 ]; then
        sed 's/$/\r/' "$1"
    else
        cat "$1"
    fi
}
expected "$expect.stdout" >"$scratch/want.out"
expected "$expect.stderr" >"$scratch/want.err"
cat "$scratch/want.out" "$scratch/want.err" >"$scratch/want.both"

failed=0
compare() {  # what, wanted file, got file
    if ! cmp -s "$2" "$3"; then
        echo "FAIL: $1 differs (- expected, + got):"
        diff -u "$2" "$3" | sed -n '3,40p' | cat -A
        failed=1
    fi
}
check_status() {  # what, got
    if [ "$2" != "$status" ]; then
        echo "FAIL: $1 exit status $2, expected $status"
        failed=1
    fi
}

cd "$dir" || exit 2
case $stdout_mode in
file)
    "${emulator[@]}" "$binary" "${args[@]}" >"$scratch/out" 2>"$scratch/err" </dev/null
    check_status "separate streams:" $?
    compare "standard output" "$scratch/want.out" "$scratch/out"
    compare "standard error" "$scratch/want.err" "$scratch/err"
    "${emulator[@]}" "$binary" "${args[@]}" >"$scratch/both" 2>&1 </dev/null
    check_status "both streams in one file:" $?
    compare "both streams in one file" "$scratch/want.both" "$scratch/both"
    ;;
full)
    "${emulator[@]}" "$binary" "${args[@]}" >/dev/full 2>"$scratch/err" </dev/null
    check_status "standard output on /dev/full:" $?
    compare "standard error" "$scratch/want.err" "$scratch/err"
    ;;
closed)
    "${emulator[@]}" "$binary" "${args[@]}" >&- 2>"$scratch/err" </dev/null
    check_status "standard output closed:" $?
    compare "standard error" "$scratch/want.err" "$scratch/err"
    ;;
*)
    echo "check.sh: unknown --stdout mode $stdout_mode" >&2
    exit 2
    ;;
esac
exit $failed
