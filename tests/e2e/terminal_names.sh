#!/usr/bin/env bash
# Runs bindlist on a pseudo-terminal with paths that hold control characters
# and bytes that are no text, and checks that a terminal sees each of them as
# one '?' while a file gets the path's bytes unchanged: in the report's path
# line on standard output and in the open message on standard error, each
# stream decided by itself, and in the first line of --diff. Under wine the two streams are a console.
#
#   terminal_names.sh --binary PATH [--emulator CMD] [--crlf] --dir FIXTURES
#   (the options in common.sh)
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
windows=$crlf
expected_report=$(cd "$(dirname "$0")" && pwd)/expected/three_records.stdout
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-terminal.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cd "$dir" || exit 2
dir=$(pwd)
report=$dir/three_records.kmp

# name, as a terminal shows it, and which systems can hold the name as a file
# (Windows names have no C0 control characters, and its command line, being
# UTF-16, carries no bytes that are no text).
cases=(
    $'keys\e]0;owned\a\e[31m.kmp'  'keys?]0;owned??[31m.kmp'  linux
    $'bell\a.kmp'                  'bell?.kmp'                linux
    $'tab\there.kmp'               'tab?here.kmp'             linux
    $'cr\rhere.kmp'                'cr?here.kmp'              linux
    $'del\x7f.kmp'                 'del?.kmp'                 both
    $'csi\xc2\x9b31m.kmp'          'csi?31m.kmp'              both
    $'lone\x9b31m.kmp'             'lone?31m.kmp'             linux
    $'ff\xff.kmp'                  'ff?.kmp'                  linux
    'Ключи 🔑.kmp'                 'Ключи 🔑.kmp'             linux
    'Ключи.kmp'                    'Ключи.kmp'                windows
)

report_with() {  # path
    local path=$1
    { printf 'XOL bindlist utility 1.00.000\n\nKey mapping file %s\n' "$path"; tail -n +4 "$expected_report"; }
}
open_message() {  # path
    printf "bindlist : cannot open '%s' (2)\n" "$1"
}

# What a terminal shows: the line ends it draws as CR LF become LF, so that a
# CR or an escape sequence from the path itself stays. Under wine, whose
# paths hold neither, what the console draws besides the text is taken out.
shown_on_terminal() {  # out, command...
    local out=$1
    shift
    on_terminal "$scratch/raw" "$@"
    if [ "$windows" = 1 ]; then
        console_shows "$scratch/raw" >"$out"
    else
        perl -pe 's/\r\n/\n/g' "$scratch/raw" >"$out"
    fi
}
trim() {
    if [ "$windows" = 1 ]; then sed 's/ *$//'; else cat; fi
}


run=("${emulator[@]}" "$binary")
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    name=${cases[i]} shown=${cases[i + 1]} systems=${cases[i + 2]}
    if [ "$windows" = 1 ] && [ "$systems" = linux ]; then continue; fi
    if [ "$windows" = 0 ] && [ "$systems" = windows ]; then continue; fi
    label=$(printf '%q' "$name")
    cp "$report" "$scratch/$name"
    cd "$scratch" || exit 2

    # The report: on the terminal, then into a file with standard error on
    # the terminal.
    shown_on_terminal "$scratch/got" "${run[@]}" "$name"
    report_with "$shown" | trim >"$scratch/want"
    compare "report of $label on a terminal" "$scratch/want" "$scratch/got"
    shown_on_terminal "$scratch/got" bash -c '"${@:2}" >"$1"' - "$scratch/file" "${run[@]}" "$name"
    report_with "$name" | with_line_ends >"$scratch/want"
    compare "report of $label in a file" "$scratch/want" "$scratch/file"

    # The open message: on the terminal with standard output in a file, then
    # into a file with standard output on the terminal.
    shown_on_terminal "$scratch/got" bash -c '"${@:2}" >"$1"' - "$scratch/file" "${run[@]}" "missing $name"
    open_message "missing $shown" | trim >"$scratch/want"
    compare "open message of $label on a terminal" "$scratch/want" "$scratch/got"
    shown_on_terminal "$scratch/got" bash -c '"${@:2}" 2>"$1"' - "$scratch/file" "${run[@]}" "missing $name"
    open_message "missing $name" | with_line_ends >"$scratch/want"
    compare "open message of $label in a file" "$scratch/want" "$scratch/file"

    # The comparison's first line names the old file as the report's path
    # line does: by the terminal rule on a terminal, every byte in a file.
    for where in terminal file; do
        if [ "$where" = terminal ]; then
            shown_on_terminal "$scratch/got" "${run[@]}" --diff "$name" "$dir/header_only.kmp"
            want="--- $shown"
        else
            "${run[@]}" --diff "$name" "$dir/header_only.kmp" >"$scratch/got" 2>&1 </dev/null
            want="--- $name"
        fi
        first=$(head -n 1 "$scratch/got" | sed 's/\r$//')
        if [[ $first != "$want"[$'\t ']* ]]; then
            echo "FAIL: --diff of $label in a $where: the first line is not $want and its header:"
            head -n 1 "$scratch/got" | cat -A
            failed=1
        fi
    done

    cd "$dir" || exit 2
done
exit $failed
