#!/usr/bin/env bash
# Runs bindlist, each view that its usage line offers and the report, with
# standard output in a file, under strace, which makes one write call to
# standard output fail with ENOSPC, as a disk that is full for a moment: the
# first, one in the middle and the last. A system that would take the writes
# after it must not be given them: what reached the file is the start of the
# whole text, up to the failed write, never the text with a hole in it;
# standard error holds the one line "bindlist : cannot write output (28)",
# and the status is 1. Then strace makes the close of standard output fail
# with EIO, as a network file system's can: the whole text is there, and the
# run is still no success.
#
#   failing_output.sh --binary PATH [--emulator LOADER] --dir FIXTURES -- FILE STRACE
# FILE is a key-map file in FIXTURES whose every view takes three writes or
# more; STRACE the strace to run.
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
file=${operands[0]:?key-map file}
strace=${operands[1]:?strace}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-failing-output.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cd "$dir" || exit 2

usage=$("${emulator[@]}" "$binary" --help </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^Usage : bindlist \[\(.*\)\] keymapfile$/\1/p')
if [ -z "$usage" ]; then
    echo "FAIL: bindlist --help printed no usage line with the views' options"
    exit 1
fi
views=(report $(tr -d ' ' <<<"$usage" | tr '|' ' '))
run=("${emulator[@]}" "$binary")
# LeakSanitizer cannot work under ptrace, and says so on standard error; a
# sanitized build is checked for leaks by every other test.
under_strace=(env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$strace" -f -qq)

# The run's standard output is `got`, its standard error `err`, its status
# `status`; `whole` is the view's whole text.
check_cut() {  # what, whole, message pattern, expected length
    local what=$1 whole=$2 pattern=$3 length=$4
    if [ "$status" != 1 ]; then
        echo "FAIL: $what: exit status $status, expected 1"
        failed=1
    fi
    if ! [ "$(wc -l <"$scratch/err")" = 1 ] || ! grep -qxE "$pattern" "$scratch/err"; then
        echo "FAIL: $what: standard error is not the one line $pattern:"
        cat -A "$scratch/err" | head -5
        failed=1
    fi
    local got_size whole_size
    got_size=$(wc -c <"$scratch/got")
    whole_size=$(wc -c <"$whole")
    if [ "$got_size" -ge "$whole_size" ] || ! cmp -s "$scratch/got" <(head -c "$got_size" "$whole"); then
        echo "FAIL: $what: the $got_size bytes written are not the start of the $whole_size of the whole text"
        cmp "$scratch/got" "$whole" | head -1
        failed=1
    elif [ "$got_size" != "$length" ]; then
        echo "FAIL: $what: $got_size bytes written, expected the $length before the failed write"
        failed=1
    fi
}

for view in "${views[@]}"; do
    args=("$file")
    if [ "$view" != report ]; then
        args=("$view" "$file")
    fi
    "${run[@]}" "${args[@]}" >"$scratch/whole" 2>"$scratch/err" </dev/null
    if [ $? != 0 ] || [ -s "$scratch/err" ]; then
        echo "FAIL: $view of $file did not succeed:"
        head -5 "$scratch/err"
        failed=1
        continue
    fi

    # The write calls of a run that succeeds: which of them go to
    # standard output, and how many bytes each took; and where the close
    # of standard output stands among the close calls.
    "${under_strace[@]}" -o "$scratch/log" -e trace=write,close,open,openat -e signal=none "${run[@]}" "${args[@]}" >/dev/null 2>&1 </dev/null
    mapfile -t writes < <(grep -E '^[0-9]+ +write\(' "$scratch/log" | grep -nE 'write\(1, ' |
        sed -E 's/^([0-9]+):.* = ([0-9]+)$/\1 \2/')
    close_at=$(grep -E '^[0-9]+ +close\(' "$scratch/log" | grep -nE 'close\(1\)' | cut -d: -f1)
    # The first close after the key-map file was opened: closes before it
    # are the loader's, which must succeed; from it on come the file's own
    # (whose result the tool ignores), any a sanitizer's runtime makes, more
    # or fewer from run to run, and standard output's.
    first_close_after_open=$(grep -E '^[0-9]+ +(close|open|openat)\(' "$scratch/log" |
        awk -v file="\"$file\"" 'index($0, file) && /open/ { opened = 1 } opened && /close\(/ { print closes + 1; exit } /close\(/ { ++closes }')
    if [ ${#writes[@]} -lt 3 ] || [ -z "$close_at" ] || [ -z "$first_close_after_open" ]; then
        echo "FAIL: $view of $file: ${#writes[@]} writes to standard output, and its close at '${close_at}';" \
            "the check needs three writes and the close"
        failed=1
        continue
    fi
    for k in 1 $(((${#writes[@]} + 1) / 2)) ${#writes[@]}; do
        call=${writes[k - 1]%% *}
        before=0
        for ((i = 0; i < k - 1; i++)); do
            before=$((before + ${writes[i]##* }))
        done
        "${under_strace[@]}" -o /dev/null -e trace=write -e signal=none -e inject=write:error=ENOSPC:when="$call" \
            "${run[@]}" "${args[@]}" >"$scratch/got" 2>"$scratch/err" </dev/null
        status=$?
        check_cut "$view, write $k of ${#writes[@]} failing" "$scratch/whole" \
            'bindlist : cannot write output \(28\)' "$before"
    done
    # Every close from the first after the file's open on fails, standard
    # output's among them, wherever a sanitizer's closes put it.
    "${under_strace[@]}" -o /dev/null -e trace=close -e signal=none \
        -e inject=close:error=EIO:when="${first_close_after_open}+" \
        "${run[@]}" "${args[@]}" >"$scratch/got" 2>"$scratch/err" </dev/null
    status=$?
    if [ "$status" != 1 ]; then
        echo "FAIL: $view, close failing: exit status $status, expected 1"
        failed=1
    fi
    printf 'bindlist : cannot write output (5)\n' >"$scratch/want.err"
    compare "$view, close failing: standard error" "$scratch/want.err" "$scratch/err"
    compare "$view, close failing: standard output" "$scratch/whole" "$scratch/got"
done
exit $failed
