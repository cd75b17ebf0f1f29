#!/usr/bin/env bash
# Runs the built bindlist once as a user would and compares standard output,
# standard error and the exit status with the expected ones, byte for byte:
# first with each stream in its own file, then with both in one file, where
# the banner and report must stand before any error line.
#
#   check.sh --binary PATH [--emulator CMD] [--crlf] [--stdout-lf] --dir DIR
#            --expect PREFIX --status N [--stdout MODE] [--unprivileged]
#            -- ARGS...
#   (the options in common.sh). --stdout is file (default), full
#   (/dev/full), closed, pipe (a pipe whose reader leaves after one byte), or
#   pipe-sigpipe-ignored (the same, with SIGPIPE ignored, as trap '' PIPE
#   leaves it); with full, closed and the pipes only standard error and the
#   status count.
#   --unprivileged runs in a scratch folder that holds denied.kmp, a file its
#   user may not read; as root, bindlist runs there as the user nobody, since
#   root may read anything. A missing PREFIX.stdout or PREFIX.stderr fails
#   the check, in every mode.
#   Some ARGs stand for what a build file cannot spell: @empty@ for the empty
#   argument, @long@ for a name longer than a folder entry may be, @nonutf8@
#   for a name with bytes that are not UTF-8, and @fifo@ for a FIFO with a
#   writer behind it that sends three_records.kmp cut by its last byte.
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
set -- "${operands[@]}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-e2e.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

fifo_writer=0
args=()
for arg in "$@"; do
    case $arg in
    @empty@) arg= ;;
    @long@) arg=$(printf 'x%.0s' {1..256}).kmp ;;
    @nonutf8@) arg=$'\xff\xfe keys.kmp' ;;
    @fifo@) mkfifo "$scratch/fifo"; arg=$scratch/fifo; fifo_writer=1 ;;
    esac
    args+=("$arg")
done
# Each run of bindlist gets its own writer, which may be left blocked or cut
# off when bindlist stops reading; it is ended with the test.
feed_fifo() {
    if [ "$fifo_writer" = 1 ]; then
        { head -c -1 "$dir/three_records.kmp" >"$scratch/fifo"; } 2>/dev/null &
    fi
}

# A missing expected text fails the check, in every mode.
require_expected "$expect"
if [ "$stdout_lf" = 1 ]; then
    cat "$expect.stdout" >"$scratch/want.out"
else
    with_line_ends "$expect.stdout" >"$scratch/want.out"
fi
with_line_ends "$expect.stderr" >"$scratch/want.err"
cat "$scratch/want.out" "$scratch/want.err" >"$scratch/want.both"

check_status() {  # what, got
    if [ "$2" != "$status" ]; then
        echo "FAIL: $1 exit status $2, expected $status"
        failed=1
    fi
}

cd "$dir" || exit 2
dir=$(pwd)
if [ "$unprivileged" = 1 ]; then
    chmod 755 "$scratch"
    cp "$dir/three_records.kmp" "$scratch/denied.kmp"
    chmod 000 "$scratch/denied.kmp"
    if [ "$(id -u)" = 0 ]; then
        cp "$binary" "$scratch/"
        binary=$scratch/$(basename "$binary")
        emulator=(setpriv --reuid=65534 --regid=65534 --clear-groups "${emulator[@]}")
    fi
    cd "$scratch" || exit 2
fi
case $stdout_mode in
file)
    feed_fifo
    "${emulator[@]}" "$binary" "${args[@]}" >"$scratch/out" 2>"$scratch/err" </dev/null
    check_status "separate streams:" $?
    compare "standard output" "$scratch/want.out" "$scratch/out"
    compare "standard error" "$scratch/want.err" "$scratch/err"
    feed_fifo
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
pipe)
    # SIGPIPE as a shell gives it to its commands, whatever the caller set.
    env --default-signal=PIPE "${emulator[@]}" "$binary" "${args[@]}" 2>"$scratch/err" </dev/null |
        head -c 1 >/dev/null
    check_status "standard output into a pipe whose reader has gone:" "${PIPESTATUS[0]}"
    compare "standard error" "$scratch/want.err" "$scratch/err"
    ;;
pipe-sigpipe-ignored)
    env --ignore-signal=PIPE "${emulator[@]}" "$binary" "${args[@]}" 2>"$scratch/err" </dev/null |
        head -c 1 >/dev/null
    check_status "standard output into a pipe whose reader has gone, SIGPIPE ignored:" "${PIPESTATUS[0]}"
    compare "standard error" "$scratch/want.err" "$scratch/err"
    ;;
*)
    echo "check.sh: unknown --stdout mode $stdout_mode" >&2
    exit 2
    ;;
esac
kill $(jobs -p) 2>/dev/null
exit $failed
