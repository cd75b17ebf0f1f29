#!/usr/bin/env bash
# Makes the fixtures that a description cannot hold: a sparse file of
# 4 GiB + 28 bytes whose header announces one record, and a valid file whose
# name is not UTF-8.
#   hostile_files.sh FIXTURES
set -eu
cd "$1"
cp one_record_announced.kmp sparse_4g.kmp
truncate -s $(( (1 << 32) + 28 )) sparse_4g.kmp
cp three_records.kmp $'\xff\xfe keys.kmp'
