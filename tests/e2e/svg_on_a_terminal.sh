#!/usr/bin/env bash
# Runs bindlist --svg on a pseudo-terminal with paths that hold DEL, C1
# controls, other control characters and bytes that are no text, and checks
# that the terminal is sent the very bytes a file gets, where the path's DEL
# and C1 controls are character references and nothing else a terminal acts
# on is left: no C0 control character but LF, no DEL, no C1 control in
# UTF-8 (C2 80 to C2 9F). Then that the open message of a missing file
# reaches a terminal without them, while standard output stays empty. Under
# wine the streams are a console, which shows the same characters.
#
#   svg_on_a_terminal.sh --binary PATH [--emulator CMD] [--crlf] --dir FIXTURES
#   (the options in common.sh)
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
windows=$crlf
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-svg-terminal.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
cd "$dir" || exit 2
dir=$(pwd)

# name, its text in the drawing's title, as a terminal shows it in a
# message, and which systems can hold the name as a file (as in
# terminal_names.sh).
fffd=$'\xef\xbf\xbd'
cases=(
    $'del\x7f csi\xc2\x9b31m.kmp'           'del&#x7F; csi&#x9B;31m.kmp'           'del? csi?31m.kmp'        both
    $'c1\xc2\x80 nel\xc2\x85 \xc2\x9f.kmp'  'c1&#x80; nel&#x85; &#x9F;.kmp'        'c1? nel? ?.kmp'          both
    $'keys\e]0;owned\a\e[31m.kmp'           "keys$fffd]0;owned$fffd$fffd[31m.kmp"  'keys?]0;owned??[31m.kmp' linux
    $'lone\x9b31m <&>.kmp'                  "lone${fffd}31m &lt;&amp;&gt;.kmp"    'lone?31m <&>.kmp'        linux
)

# What a terminal would act on: a C0 control character other than LF, DEL,
# or a C1 control in UTF-8; each is named with its offset.
controls_in() {  # file
    perl -0777 -ne 'while (/([\x00-\x09\x0b-\x1f\x7f]|\xc2[\x80-\x9f])/g) {
        printf "%s at byte %d\n", unpack("H*", $1), pos() - length($1) }' "$1"
}

run=("${emulator[@]}" "$binary")
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    name=${cases[i]} title=${cases[i + 1]} shown=${cases[i + 2]} systems=${cases[i + 3]}
    if [ "$windows" = 1 ] && [ "$systems" = linux ]; then continue; fi
    label=$(printf '%q' "$name")
    cp "$dir/header_only.kmp" "$scratch/$name"
    cd "$scratch" || exit 2

    # The drawing in a file: the path in its title, and nothing a terminal
    # acts on.
    "${run[@]}" --svg "$name" >"$scratch/file" 2>"$scratch/err" </dev/null
    compare "standard error of $label" /dev/null "$scratch/err"
    if ! grep -qxF "<title>Key map $title</title>" "$scratch/file"; then
        echo "FAIL: the drawing of $label has no title <title>Key map $(printf '%q' "$title")</title>"
        grep -a '<title>' "$scratch/file" | cat -A
        failed=1
    fi
    controls_in "$scratch/file" >"$scratch/controls"
    compare "characters a terminal acts on, in the drawing of $label" /dev/null "$scratch/controls"

    # On the terminal: the same bytes.
    sent_to_terminal "$scratch/got" "${run[@]}" --svg "$name"
    compare "drawing of $label on a terminal" "$scratch/file" "$scratch/got"

    # The open message on the terminal, standard output in a file.
    check_open_message_on_a_terminal "$label" "$shown" "${run[@]}" --svg "missing $name"

    cd "$dir" || exit 2
done
exit $failed
