#!/usr/bin/env bash
# Lays out a fuzzer's starting corpus: every key-map fixture and the sample,
# then the inputs kept in the source tree. The driver fuzzer's inputs start
# with a script byte; 0 lets every call succeed. The comparison's inputs are
# two files back to back. The kept inputs are the
# corpus of a long run, merged down to those that add coverage.
#   seed_corpus.sh FUZZER CORPUS FIXTURES KEPT
set -eu
fuzzer=$1 corpus=$2 fixtures=$3 kept=$4
mkdir -p "$corpus"
for file in "$fixtures"/*.kmp; do
    name=$(basename "$file" .kmp | tr ' %' '__')
    # Left out: the all_* files, large and alike (the sample covers the
    # names), and the sparse file of 4 GiB.
    case $name in all_* | sparse_*) continue ;; esac
    if [ "$fuzzer" = fuzz_driver ]; then
        { printf '\0'; cat "$file"; } >"$corpus/seed-$name"
    elif [ "$fuzzer" = fuzz_diff ]; then
        # Two files back to back: the fixture and itself, and the fixture
        # and the start of the comparisons' own pair.
        cat "$file" "$file" >"$corpus/seed-$name"
        cat "$file" "$fixtures/diff_new.kmp" >"$corpus/seed-$name-diff_new"
    else
        cp "$file" "$corpus/seed-$name"
    fi
done
if [ -d "$kept" ]; then
    cp "$kept"/* "$corpus"/ 2>/dev/null || true
fi
