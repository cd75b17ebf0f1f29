#!/usr/bin/env bash
# The guard on the work a build of bindlist does for the largest valid file
# (tests/guard/largest.txt: 32,767 records, each with a command on the
# menu), in counts that do not vary with the machine or its load:
#   - instructions (valgrind's callgrind): the report at most 6,000,000, the
#     JSON document at most 10,000,000, the drawing at most 20,000,000, the
#     sheet at most 48,000,000;
#   - write calls to standard output (strace): the report's banner in one,
#     then one per chunk of the report, each chunk filled to within 256 bytes
#     of its 64 KiB, the last piece included.
# Run by .ci/run on the release build and by bench/compare.sh on the bench
# build. Prints each figure beside its limit; exits 1 if one is past it, 2
# if a tool it needs is missing (it says which).
#   bench/guard.sh BINDLIST KMP_WRITER WORK
set -euo pipefail
bindlist=$1 writer=$2 work=$3

need=()
for tool in valgrind:valgrind strace:strace; do
    command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "guard.sh needs: ${need[*]} (apt-get install ${need[*]})" >&2
    exit 2
fi

mkdir -p "$work"
"$writer" "$(dirname "$0")/../tests/guard/largest.txt" "$work/largest.kmp"
"$bindlist" "$work/largest.kmp" >"$work/largest.report"

instructions() {  # command...
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
# The write calls to descriptor 1, standard output.
writes() {  # command...
    strace -f -qq -e trace=write -o "$work/strace.log" "$@" >/dev/null
    grep -c 'write(1,' "$work/strace.log"
}

banner=$(printf 'XOL bindlist utility X.XX.XXX\n\n' | wc -c)
report_bytes=$(($(wc -c <"$work/largest.report") - banner))
chunk=$((65536 - 256))
most_writes=$((1 + (report_bytes + chunk - 1) / chunk))

failed=0
check() {  # what, figure, limit
    if [ -z "$2" ] || [ "$2" -gt "$3" ]; then
        echo "PAST    $1: ${2:-nothing measured} (at most $3)"
        failed=1
    else
        echo "within  $1: $2 (at most $3)"
    fi
}
check "instructions, report of the largest file" "$(instructions "$bindlist" "$work/largest.kmp")" 6000000
check "instructions, JSON document of the largest file" \
    "$(instructions "$bindlist" --json "$work/largest.kmp")" 10000000
check "instructions, drawing of the largest file" "$(instructions "$bindlist" --svg "$work/largest.kmp")" 10500000
check "instructions, sheet of the largest file" "$(instructions "$bindlist" --html "$work/largest.kmp")" 26000000
check "write calls, report of the largest file ($report_bytes bytes after the banner)" \
    "$(writes "$bindlist" "$work/largest.kmp")" "$most_writes"
exit $failed
