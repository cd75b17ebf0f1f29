#!/usr/bin/env bash
# Runs bindlist --json on a pseudo-terminal with paths that hold control
# characters and bytes that are no text, and checks that the terminal is sent
# the very bytes a file gets, with the path's control characters as JSON
# escapes; then that the open message of a missing file reaches a terminal
# without them, as the report's does, while standard output stays empty.
# Under wine the streams are a console, which shows the same characters.
#
#   json_on_a_terminal.sh --binary PATH [--emulator CMD] [--crlf] --dir FIXTURES
#   (the options in common.sh)
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
windows=$crlf
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-json-terminal.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cd "$dir" || exit 2
dir=$(pwd)

# name, its JSON text, as a terminal shows it in a message, and which systems
# can hold the name as a file (as in terminal_names.sh).
cases=(
    $'keys\e]0;owned\a\e[31m.kmp'  'keys\u001B]0;owned\u0007\u001B[31m.kmp'  'keys?]0;owned??[31m.kmp'  linux
    $'tab\tcr\rlf\n.kmp'           'tab\tcr\rlf\n.kmp'                        'tab?cr?lf?.kmp'           linux
    $'del\x7f.kmp'                 'del\u007F.kmp'                            'del?.kmp'                 both
    $'csi\xc2\x9b31m.kmp'          'csi\u009B31m.kmp'                         'csi?31m.kmp'              both
    $'lone\x9b31m \xff.kmp'        'lone\uFFFD31m \uFFFD.kmp'                 'lone?31m ?.kmp'           linux
    'Ключи "1" \.kmp'             'Ключи \"1\" \\.kmp'                       'Ключи "1" \.kmp'          linux
    'Ключи 鍵.kmp'                 'Ключи 鍵.kmp'                             'Ключи 鍵.kmp'             both
)

document_of() {  # JSON text of the path
    printf '{\n  "schema": 1,\n  "path": "%s",\n' "$1"
    printf '  "format_version": 1,\n  "writer": {"major": 4, "minor": 0, "build": 0},\n'
    printf '  "key_count": 0,\n  "bindings": []\n}\n'
}

run=("${emulator[@]}" "$binary")
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    name=${cases[i]} json=${cases[i + 1]} shown=${cases[i + 2]} systems=${cases[i + 3]}
    if [ "$windows" = 1 ] && [ "$systems" = linux ]; then continue; fi
    label=$(printf '%q' "$name")
    cp "$dir/header_only.kmp" "$scratch/$name"
    cd "$scratch" || exit 2

    # The document in a file, and on the terminal: the same bytes.
    "${run[@]}" --json "$name" >"$scratch/file" 2>"$scratch/err" </dev/null
    document_of "$json" >"$scratch/want"
    compare "document of $label in a file" "$scratch/want" "$scratch/file"
    compare "standard error of $label" /dev/null "$scratch/err"
    sent_to_terminal "$scratch/got" "${run[@]}" --json "$name"
    compare "document of $label on a terminal" "$scratch/want" "$scratch/got"

    # The open message on the terminal, standard output in a file.
    check_open_message_on_a_terminal "$label" "$shown" "${run[@]}" --json "missing $name"

    cd "$dir" || exit 2
done
exit $failed
