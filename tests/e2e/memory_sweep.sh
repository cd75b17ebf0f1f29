#!/usr/bin/env bash
# Every view of a file without records, the sample and a file of the most
# records a header announces, under every address-space limit (ulimit -v)
# from the least in which bindlist starts at all (below it the dynamic
# loader cannot map the program and ends with 127) up to the one its run
# needs, in steps of 16 KiB: each run ends with 0 and the whole text of the
# run without a limit, or with 1, "Insufficient memory" on standard error
# and on standard output at most the report's banner, a view nothing. No
# other status, no partial text, no message of the C++ runtime.
#
#   memory_sweep.sh --skip REASON
#   memory_sweep.sh BINARY FIXTURES FILE... [-- LOADER...]
#     LOADER  the target's dynamic loader and its options, if any
set -u

if [ "$1" = --skip ]; then
    echo "skipped: $2"
    exit 0
fi
binary=$1 fixtures=$2
shift 2
files=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    files+=("$1")
    shift
done
[ $# -gt 0 ] && shift
loader=("$@")
cd "$fixtures" || exit 2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-sweep.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

# limited KIB ARGS...: bindlist within KIB of address space, its streams in
# $scratch/out and err; gives its status. The shell's word on a run that
# died is left out.
limited() {
    local kib=$1
    shift
    (ulimit -v "$kib" && exec "${loader[@]}" "$binary" "$@") >"$scratch/out" 2>"$scratch/err" </dev/null
} 2>/dev/null

usage=$("${loader[@]}" "$binary" --help </dev/null 2>/dev/null | sed -n 's/^Usage : bindlist \[\(.*\)\] keymapfile$/\1/p')
read -r -a options <<<"$(tr -d ' ' <<<"$usage" | tr '|' ' ')"
if [ ${#options[@]} = 0 ]; then
    echo "FAIL: bindlist --help printed no usage line with the views"
    exit 1
fi

# Whether bindlist gets as far as its own code within KIB.
starts() {
    limited "$1" --version
    [ $? != 127 ]
}
low=0 high=65536
if ! limited "$high" --version; then
    echo "FAIL: bindlist --version does not end with 0 within $high KiB"
    exit 1
fi
while [ $((high - low)) -gt 1 ]; do
    middle=$(((low + high) / 2))
    if starts "$middle"; then high=$middle; else low=$middle; fi
done
start=$high
echo "bindlist starts within $start KiB of address space"

printf 'Insufficient memory\n' >"$scratch/insufficient"
: >"$scratch/nothing"
failures=0 runs=0
for option in "" "${options[@]}"; do
    for file in "${files[@]}"; do
        args=(${option:+"$option"} "$file")
        if ! limited 1048576 "${args[@]}"; then
            echo "FAIL: bindlist ${args[*]} fails without a limit"
            failures=$((failures + 1))
            continue
        fi
        cp "$scratch/out" "$scratch/whole"
        if [ -z "$option" ]; then
            head -c 31 "$scratch/whole" >"$scratch/before"
        else
            : >"$scratch/before"
        fi
        kib=$start
        while :; do
            limited "$kib" "${args[@]}"
            status=$?
            runs=$((runs + 1))
            if [ "$status" = 0 ] && cmp -s "$scratch/out" "$scratch/whole" && cmp -s "$scratch/err" "$scratch/nothing"; then
                break
            fi
            if [ "$status" != 1 ] || ! cmp -s "$scratch/err" "$scratch/insufficient" ||
                { ! cmp -s "$scratch/out" "$scratch/before" && ! cmp -s "$scratch/out" "$scratch/nothing"; }; then
                echo "FAIL: bindlist ${args[*]} within $kib KiB: status $status, $(wc -c <"$scratch/out") bytes on standard output, standard error:"
                head -c 300 "$scratch/err"
                failures=$((failures + 1))
                break
            fi
            kib=$((kib + 16))
        done
        echo "bindlist ${args[*]}: whole from $kib KiB"
    done
done
echo "$runs runs"
[ "$failures" = 0 ]
