#!/usr/bin/env bash
# Runs bindlist on files that between them hold every key code and every
# command id, and checks each printed name against the name lists in names/:
# a listed code or id prints its listed name, any other prints "Unknown".
#
#   all_names.sh --binary PATH [--emulator CMD] --dir FIXTURES
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
names=$(cd "$(dirname "$0")/names" && pwd)
cd "$dir" || exit 2
# The reports go to a scratch folder of this run's own, not beside the
# fixtures that other tests read at the same time.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-names.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT

failed=0
for file in all_keys_1 all_keys_2 all_keys_3 all_commands_1 all_commands_2 all_commands_3; do
    "${emulator[@]}" "$binary" "$file.kmp" >"$scratch/$file.report" 2>"$scratch/$file.err"
    run_status=$?
    if [ "$run_status" != 0 ]; then
        echo "FAIL: $file.kmp: exit status $run_status: $(cat "$scratch/$file.err")"
        failed=1
    fi
done
[ "$failed" = 0 ] || exit 1

# One check for both kinds of name. Key codes: the first line of each entry,
# 18 characters of name, then the code in parentheses; each line of the list
# is the code's four digits, a space and the name. Command ids: each entry's
# second line, ": NAME (ID)" after 26 spaces; each line of the list is the id
# and the name. Every code or id is printed once, a listed one with its
# listed name and any other as "Unknown".
check_names() {  # kind, list, codes printed, codes named, reports...
    awk -v kind="$1" -v list="$2" -v want_total="$3" -v want_shown="$4" '
        BEGIN {
            while ((getline line < list) > 0) {
                if (line ~ /^#/) continue
                if (kind == "key") {
                    named[substr(line, 1, 4)] = substr(line, 6)
                } else {
                    split(line, field, " ")
                    named[field[1]] = field[2]
                }
            }
        }
        function check(code, name,    want) {
            want = (code in named) ? named[code] : "Unknown"
            if (name != want) { printf "FAIL: %s %s printed \"%s\", expected \"%s\"\n", kind, code, name, want; bad++ }
            if (seen[code]++) { printf "FAIL: %s %s printed twice\n", kind, code; bad++ }
            if (name != "Unknown") shown++
            total++
        }
        { sub(/\r$/, "") }
        FNR <= 8 { next }
        kind == "key" {
            name = substr($0, 1, 18); sub(/ +$/, "", name)
            check(substr($0, 21, 4), name)
        }
        kind == "command" && substr($0, 1, 28) == "                          : " {
            rest = substr($0, 29)
            open = index(rest, " (")
            id = substr(rest, open + 2); sub(/\)$/, "", id)
            check(id, substr(rest, 1, open - 1))
        }
        END {
            if (total != want_total) { printf "FAIL: %d %ss printed, expected %d\n", total, kind, want_total; bad++ }
            if (shown != want_shown) { printf "FAIL: %d %ss named, expected %d\n", shown, kind, want_shown; bad++ }
            exit bad != 0
        }' "${@:5}"
}
cd "$scratch" || exit 2
check_names key "$names/key_names.txt" 65536 413 all_keys_1.report all_keys_2.report all_keys_3.report || failed=1
check_names command "$names/command_names.txt" 65535 107 \
    all_commands_1.report all_commands_2.report all_commands_3.report || failed=1

exit $failed
