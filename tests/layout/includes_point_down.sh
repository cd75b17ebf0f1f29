#!/usr/bin/env bash
# Each part of src/ includes only itself and the parts below it: the run
# reaches everything; a view reaches what the views share (the files in
# views/ itself, and the drawing of keyboards in views/keyboards/, which is
# no view of its own), the key map and the text encodings, never another
# view; the key map, the text encodings and the system seam reach no view
# and never the run. Every include of a
# file of the tool names its part ("views/json/json_document.hpp").
# Usage: includes_point_down.sh SRC_DIR
set -u
src=${1:?usage: includes_point_down.sh SRC_DIR}
cd "$src" || exit 1

# The parts that files of a folder may include, as path prefixes.
allowed_for() {  # file
    case $1 in
        run/*) echo "run/ views/ keymap/ text/ system/" ;;
        views/*/*) local view=${1#views/}; view=${view%%/*}
                   echo "views/$view/ views/SHARED views/keyboards/ keymap/ text/" ;;
        views/*) echo "views/SHARED keymap/ text/" ;;
        keymap/*) echo "keymap/" ;;
        text/*) echo "text/" ;;
        system/*) echo "system/ text/" ;;
        *) echo "" ;;
    esac
}

status=0
while IFS= read -r file; do
    allowed=$(allowed_for "$file")
    while IFS= read -r line; do
        target=${line#*\"}
        target=${target%\"*}
        ok=0
        for prefix in $allowed; do
            if [ "$prefix" = views/SHARED ]; then
                # What the views share: a file directly in views/.
                [[ $target == views/* && $target != views/*/* ]] && ok=1
            elif [[ $target == "$prefix"* ]]; then
                ok=1
            fi
        done
        if [ $ok = 0 ]; then
            echo "$file includes \"$target\", which its part may not reach" >&2
            status=1
        fi
    done < <(grep -E '^#include "' "$file")
done < <(find . -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.hpp.in' \) | sed 's|^\./||' | sort)
exit $status
