#!/usr/bin/env bash
# Runs the built bindlist on a file whose body cannot fit in the address
# space it is given, and compares the run with check.sh: the banner, then
# "Insufficient memory" and status 1. The limit is found on the system under
# test: the least address space (ulimit -v, in KiB) in which bindlist
# reports a file without records, and 64 KiB more. The body of 32,767
# records, 327,670 bytes, is far more than that margin and the room that the
# report of the empty file took past the allocation.
#
#   memory_limit.sh --skip REASON
#   memory_limit.sh BINARY FIXTURES CHECK EXPECT_PREFIX [LOADER...]
#     BINARY     the bindlist to run
#     FIXTURES   the folder of header_only.kmp and all_keys_1.kmp
#     CHECK      check.sh, which runs bindlist under the limit
#     EXPECT     the prefix of the expected texts
#     LOADER     the target's dynamic loader and its options, if any
#   With --skip it prints the one line "skipped: REASON", which marks the test
#   as skipped.
set -u

if [ "$1" = --skip ]; then
    echo "skipped: $2"
    exit 0
fi
binary=$1 fixtures=$2 check=$3 expect=$4
shift 4
# The target's dynamic loader and its options, where the build runs its
# programs through one (a Linux cross build that the machine runs itself):
# the loader maps the program into its own process, so the limit holds the
# program.
loader=("$@")
cd "$fixtures" || exit 2
fixtures=$(pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-memory.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

# Whether bindlist reports the file without records within KIB of address
# space; the shell's word on a run that died is left out.
fits() {
    (ulimit -v "$1" && exec "${loader[@]}" "$binary" header_only.kmp) >"$scratch/out" 2>&1 </dev/null
} 2>/dev/null

low=0 high=65536
if ! fits "$high"; then
    echo "FAIL: bindlist does not report header_only.kmp within $high KiB of address space:"
    cat "$scratch/out"
    exit 1
fi
while [ $((high - low)) -gt 1 ]; do
    middle=$(((low + high) / 2))
    if fits "$middle"; then
        high=$middle
    else
        low=$middle
    fi
done
limit=$((high + 64))
echo "address space: $high KiB for a file without records; the run gets $limit KiB"

emulator="bash;-c;ulimit -v $limit && exec \"\$0\" \"\$@\""
for word in "${loader[@]}"; do
    emulator+=";$word"
done
bash "$check" --binary "$binary" --emulator "$emulator" \
    --dir "$fixtures" --expect "$expect" --status 1 -- all_keys_1.kmp
