#!/usr/bin/env bash
# Runs bindlist on files that between them hold every key code and every
# command id, and checks each printed name against the name lists in names/:
# a listed code or id prints its listed name, any other prints "Unknown".
#
#   all_names.sh --binary PATH [--emulator CMD] --dir FIXTURES
set -u
emulator=()
while [ $# -gt 0 ]; do
    case $1 in
    --binary) binary=$2; shift 2 ;;
    --emulator) [ -n "$2" ] && IFS=";" read -r -a emulator <<<"$2"; shift 2 ;;
    --dir) dir=$2; shift 2 ;;
    *) echo "all_names.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
names=$(cd "$(dirname "$0")/names" && pwd)
cd "$dir" || exit 2

failed=0
for file in all_keys_1 all_keys_2 all_keys_3 all_commands_1 all_commands_2 all_commands_3; do
    if ! "${emulator[@]}" "$binary" "$file.kmp" >"$file.report" 2>"$file.err"; then
        echo "FAIL: $file.kmp: exit status $?: $(cat "$file.err")"
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1

# Key codes: the first line of each entry, 18 characters of name, then the
# code in parentheses.
awk -v list="$names/key_names.txt" '
    BEGIN {
        while ((getline line < list) > 0) {
            if (line ~ /^#/) continue
            named[substr(line, 1, 4)] = substr(line, 6)
        }
    }
    { sub(/\r$/, "") }
    FNR <= 8 { next }
    {
        code = substr($0, 21, 4)
        name = substr($0, 1, 18); sub(/ +$/, "", name)
        want = (code in named) ? named[code] : "Unknown"
        if (name != want) { printf "FAIL: key code %s printed \"%s\", expected \"%s\"\n", code, name, want; bad++ }
        if (seen[code]++) { printf "FAIL: key code %s printed twice\n", code; bad++ }
        if (name != "Unknown") shown++
        total++
    }
    END {
        if (total != 65536) { printf "FAIL: %d key codes printed, expected 65536\n", total; bad++ }
        if (shown != 413) { printf "FAIL: %d key codes named, expected 413\n", shown; bad++ }
        exit bad != 0
    }' all_keys_1.report all_keys_2.report all_keys_3.report || failed=1

# Command ids: each entry's second line, ": NAME (ID)" after 26 spaces.
awk -v list="$names/command_names.txt" '
    BEGIN {
        while ((getline line < list) > 0) {
            if (line ~ /^#/) continue
            split(line, field, " ")
            named[field[1]] = field[2]
        }
    }
    { sub(/\r$/, "") }
    FNR > 8 && substr($0, 1, 28) == "                          : " {
        rest = substr($0, 29)
        open = index(rest, " (")
        name = substr(rest, 1, open - 1)
        id = substr(rest, open + 2); sub(/\)$/, "", id)
        want = (id in named) ? named[id] : "Unknown"
        if (name != want) { printf "FAIL: command id %s printed \"%s\", expected \"%s\"\n", id, name, want; bad++ }
        if (seen[id]++) { printf "FAIL: command id %s printed twice\n", id; bad++ }
        if (name != "Unknown") shown++
        total++
    }
    END {
        if (total != 65535) { printf "FAIL: %d command ids printed, expected 65535\n", total; bad++ }
        if (shown != 107) { printf "FAIL: %d command ids named, expected 107\n", shown; bad++ }
        exit bad != 0
    }' all_commands_1.report all_commands_2.report all_commands_3.report || failed=1

exit $failed
