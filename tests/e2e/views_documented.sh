#!/usr/bin/env bash
# Every view that the tool's usage line offers is documented where users
# look: the manual page's SYNOPSIS, OPTIONS and DIAGNOSTICS, the Windows
# readme and the README's command line and messages, each with the usage
# line exactly as the tool prints it; and every list of views' options in
# them names all of them. The views come from the built tool, so a view
# added to its table and left out of a document fails here.
#
#   views_documented.sh --binary PATH [--emulator CMD] -- MANUAL READMETXT README
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
manual=${operands[0]:?manual page source}
readme_txt=${operands[1]:?Windows readme source}
readme=${operands[2]:?README}

help=$("${emulator[@]}" "$binary" --help </dev/null 2>/dev/null | tr -d '\r')
usage=$(sed -n 's/^\(Usage : .*\)$/\1/p' <<<"$help")
if [ -z "$usage" ]; then
    echo "FAIL: bindlist --help printed no usage line"
    exit 1
fi
options=$(sed -n 's/^Usage : bindlist \[\(.*\)\] keymapfile$/\1/p' <<<"$usage" | tr -d ' ' | tr '|' ' ')
if [ -z "$options" ]; then
    echo "FAIL: no view's option in the usage line: $usage"
    exit 1
fi

failed=0
# has FILE WHAT TEXT: TEXT stands as a whole line (-x) or inside one in FILE.
has_line() {
    if ! grep -qxF -- "$3" "$1"; then
        echo "FAIL: $(basename "$1") lacks $2: $3"
        failed=1
    fi
}
has_text() {
    if ! grep -qF -- "$3" "$1"; then
        echo "FAIL: $(basename "$1") lacks $2: $3"
        failed=1
    fi
}
# Text between a manual page's .SH heading and the next.
section() {  # file, heading
    awk -v heading="$2" '/^\.SH / { inside = ($0 == ".SH " heading || $0 == ".SH \"" heading "\"") ; next } inside' "$1"
}

roff_usage=${usage//-/\\-}
has_line "$manual" "the usage line in DIAGNOSTICS" ".B $roff_usage"
has_text "$readme_txt" "the usage line" "    $usage"
has_text "$readme" "the usage line in the messages" "| \`${usage//|/\\|}\` |"
for option in $options; do
    roff=${option//-/\\-}
    if ! section "$manual" SYNOPSIS | grep -qxF -- ".B bindlist $roff"; then
        echo "FAIL: the manual page's SYNOPSIS lacks .B bindlist $roff"
        failed=1
    fi
    if ! section "$manual" OPTIONS | grep -qE -- "^\.BR? ${roff//\\/\\\\}( |,|$)"; then
        echo "FAIL: the manual page's OPTIONS lack $roff"
        failed=1
    fi
    has_text "$readme_txt" "its command line" "bindlist $option keymapfile"
    has_line "$readme" "its command line" "    bindlist $option [--] keymapfile"
done
# Wherever a document lists views' options together ("--json, --svg or
# --html", "--json | --svg"), the list names every view. A document's text
# is read with its markup taken off: backquotes, roff's fonts, its escaped
# hyphens and the macro that leads a line.
plain_text() {  # file
    sed -e 's/\\f[BRIP]//g' -e 's/\\-/-/g' -e 's/`//g' -e 's/^\.[A-Z][A-Z]* //' "$1" | tr '\n' ' ' | tr -s ' '
}
view='--(json|svg|html)\b'
any='(?:--(?:json|svg|html)\b|--(?=[\s,.;)|\]]))'
list="$any(?:\\s*(?:,|\\|)?\\s*(?:(?:or|and)\\s+)?$any)+"
for document in "$manual" "$readme_txt" "$readme"; do
    while IFS= read -r found; do
        named=$(grep -oP -- "$view" <<<"$found" | sort -u | wc -l)
        [ "$named" -ge 2 ] || continue
        for option in $options; do
            if ! grep -qP -- "$option\b" <<<"$found"; then
                echo "FAIL: $(basename "$document") lists views without $option: $found"
                failed=1
            fi
        done
    done < <(plain_text "$document" | grep -oP -- "$list")
done

# What compares two files stands on the usage line's second line, and in
# every document beside the views.
usage_two=$(sed -n '/^Usage : /{n;s/^ *\(bindlist --[a-z]* oldfile newfile\)$/\1/p}' <<<"$help")
if [ -z "$usage_two" ]; then
    echo "FAIL: no second usage line for two files after: $usage"
    exit 1
fi
two_option=$(cut -d' ' -f2 <<<"$usage_two")
roff_two=${two_option//-/\\-}
if ! section "$manual" SYNOPSIS | grep -qxF -- ".B bindlist $roff_two"; then
    echo "FAIL: the manual page's SYNOPSIS lacks .B bindlist $roff_two"
    failed=1
fi
if ! section "$manual" OPTIONS | grep -qxF -- ".B $roff_two"; then
    echo "FAIL: the manual page's OPTIONS lack $roff_two"
    failed=1
fi
for heading in "EXIT STATUS" DIAGNOSTICS EXAMPLES; do
    if ! section "$manual" "$heading" | grep -qF -- "$roff_two"; then
        echo "FAIL: the manual page's $heading lack $roff_two"
        failed=1
    fi
done
has_text "$manual" "the usage line's second line in DIAGNOSTICS" "${usage_two//-/\\-}"
has_text "$readme_txt" "the usage line's second line" "            $usage_two"
has_text "$readme_txt" "its command line" "$usage_two"
has_line "$readme" "its command line" "    bindlist $two_option [--] oldfile newfile"
has_text "$readme" "the usage line's second line in the messages" "\`        $usage_two\`"
options+=" $two_option"
[ "$failed" = 0 ] && echo "documented: $options"
exit "$failed"
