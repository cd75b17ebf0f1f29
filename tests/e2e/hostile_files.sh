#!/usr/bin/env bash
# Makes the fixtures that a description cannot hold: a sparse file of
# 2 GiB + 18 bytes whose header announces no records, one of 4 GiB + 28 bytes
# whose header announces one record, a valid file whose name is not UTF-8,
# and valid files named in Cyrillic, in CJK, with an emoji (outside the Basic
# Multilingual Plane) and with a letter that Windows's Western code page
# holds, one of them at the end of a path of more than 260 characters, and
# valid files named like options.
#   hostile_files.sh FIXTURES
set -eu
cd "$1"
# Past what a 32-bit file offset holds: on a 32-bit system built without
# 64-bit offsets the file does not even open.
cp header_only.kmp sparse_2g.kmp
truncate -s $(( (1 << 31) + 18 )) sparse_2g.kmp
cp one_record_announced.kmp sparse_4g.kmp
truncate -s $(( (1 << 32) + 28 )) sparse_4g.kmp
cp three_records.kmp $'\xff\xfe keys.kmp'
for name in 'Ключи.kmp' '鍵.kmp' '🔑 keys.kmp' 'café.kmp'; do
    cp three_records.kmp "$name"
done
# A path of more than 260 characters.
level=$(printf 'd%.0s' {1..100})
mkdir -p "$level/$level/$level"
cp three_records.kmp "$level/$level/$level/Ключи.kmp"
# Files named like options: one that opens as ./--help, one that opens
# after the end of options.
cp three_records.kmp ./--help
cp three_records.kmp ./-keys.kmp
