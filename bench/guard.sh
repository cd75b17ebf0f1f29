#!/usr/bin/env bash
# The guard on the work a build of bindlist does, in counts that do not vary
# with the machine or its load, on three key maps that users' files range
# between:
#   uniform  tests/guard/largest.txt: 32,767 records on consecutive codes
#            without a name, all with the same command, flags and menu byte;
#   varied   bench/varied_keymap.py (written here, seed 39): 32,767 records,
#            every named code once, the rest on codes without a name,
#            commands, flags, menu and reserved bytes varied, in no order;
#   sample   examples/default.kmp, the shipped key map.
# Limits, each about a tenth above what the view takes:
#   - instructions (valgrind's callgrind), report / --json / --svg / --html:
#       uniform  3,430,000 / 10,320,000 /  8,330,000 / 19,300,000
#       varied   3,480,000 / 10,640,000 /  9,830,000 / 22,050,000
#       sample     215,000 /    261,000 /  1,180,000 /  1,630,000
#   - the varied file at most a quarter more instructions than the uniform
#     one, for every view;
#   - the sheet of a file with no records at most 1.2 times the report's
#     instructions for the same file;
#   - write calls to standard output (strace): the report's banner in one,
#     then one per chunk of the report, each chunk filled to within 256 bytes
#     of its 64 KiB, the last piece included.
# Run by .ci/run on the release build and by bench/compare.sh on the bench
# build. Prints each figure beside its limit; exits 1 if one is past it, 2
# if a tool it needs is missing (it says which).
#   bench/guard.sh BINDLIST KMP_WRITER WORK
set -euo pipefail
bindlist=$1 writer=$2 work=$3
here=$(dirname "$0")

. "$here/bench_build.sh"
bench_need guard.sh valgrind:valgrind strace:strace python3:python3

mkdir -p "$work"
python3 "$here/varied_keymap.py" "$work/varied.txt"
printf 'writer 4 0 0\n' >"$work/empty.txt"
"$writer" "$here/../tests/guard/largest.txt" "$work/uniform.kmp" "$work/varied.txt" "$work/varied.kmp" \
    "$work/empty.txt" "$work/empty.kmp"
cp "$here/../examples/default.kmp" "$work/sample.kmp"
"$bindlist" "$work/uniform.kmp" >"$work/uniform.report"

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
report_bytes=$(($(wc -c <"$work/uniform.report") - banner))
chunk=$((65536 - 256))
most_writes=$((1 + (report_bytes + chunk - 1) / chunk))

failed=0
check() {  # what, figure, limit
    if [ -z "$2" ] || [ -z "$3" ] || [ "$2" -gt "$3" ]; then
        echo "PAST    $1: ${2:-nothing measured} (at most ${3:-nothing measured})"
        failed=1
    else
        echo "within  $1: $2 (at most $3)"
    fi
}

# Each view's option (none for the report), its name, and its limits on the
# uniform, the varied and the sample file.
views=(
    "|report|3430000|3480000|215000"
    "--json|JSON document|10320000|10640000|261000"
    "--svg|drawing|8330000|9830000|1180000"
    "--html|sheet|19300000|22050000|1630000"
)
for row in "${views[@]}"; do
    IFS='|' read -r option name uniform_limit varied_limit sample_limit <<<"$row"
    uniform=$(instructions "$bindlist" $option "$work/uniform.kmp")
    varied=$(instructions "$bindlist" $option "$work/varied.kmp")
    check "instructions, $name of the uniform file" "$uniform" "$uniform_limit"
    check "instructions, $name of the varied file" "$varied" "$varied_limit"
    check "instructions, $name of the sample" "$(instructions "$bindlist" $option "$work/sample.kmp")" "$sample_limit"
    check "instructions, $name of the varied file against a quarter above the uniform one's" \
        "$varied" "${uniform:+$((uniform * 5 / 4))}"
done
empty_report=$(instructions "$bindlist" "$work/empty.kmp")
check "instructions, sheet of a file with no records against 1.2 times its report's" \
    "$(instructions "$bindlist" --html "$work/empty.kmp")" "${empty_report:+$((empty_report * 6 / 5))}"
check "write calls, report of the uniform file ($report_bytes bytes after the banner)" \
    "$(writes "$bindlist" "$work/uniform.kmp")" "$most_writes"
exit $failed
