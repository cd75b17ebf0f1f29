#!/usr/bin/env bash
# Makes the fixtures that a description cannot hold: a sparse file of
# 4 GiB + 28 bytes whose header announces one record, a valid file whose
# name is not UTF-8, and valid files named in Cyrillic, in CJK, with an emoji
# (outside the Basic Multilingual Plane) and with a letter that Windows's
# Western code page holds, one of them at the end of a path of more than
# 260 characters, and a valid file named like an option.
#   hostile_files.sh FIXTURES
set -eu
cd "$1"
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
# A file named like an option, which opens as ./--help.
cp three_records.kmp ./--help
