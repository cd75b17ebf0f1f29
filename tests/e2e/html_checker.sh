#!/usr/bin/env bash
# The sheets through the Nu HTML Checker (vnu.jar, from the vnu-jar npm
# package that tests/html/package-lock.json pins), run offline: the kept
# documents of expected/ and the sheets of the given key maps, made here.
# Any error fails; warnings are left to the reader of its output.
#
#   html_checker.sh --binary PATH --dir FIXTURES --java JAVA --checker VNU_JAR -- DOCUMENT|MAP.kmp ...
set -u
binary= dir= java= checker=
while [ $# -gt 0 ]; do
    case $1 in
        --binary) binary=$2; shift 2 ;;
        --dir) dir=$2; shift 2 ;;
        --java) java=$2; shift 2 ;;
        --checker) checker=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "html_checker.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

documents=()
for item in "$@"; do
    case $item in
        *.kmp)
            out=$work/$(basename "$item" .kmp).html
            if ! (cd "$dir" && "$binary" --html "$item") >"$out"; then
                echo "FAIL: bindlist --html $item did not succeed"
                exit 1
            fi
            documents+=("$out") ;;
        *) documents+=("$item") ;;
    esac
done
# A path with every kind of character that HTML may not hold, and those it
# gives a meaning to.
hostile=$'keys \r\x7f\xc2\x85\x01\xef\xb7\x90\xff "<&>\'.kmp'
cp "$dir/three_records.kmp" "$work/$hostile"
if ! (cd "$work" && "$binary" --html "$hostile") >"$work/hostile-path.html"; then
    echo "FAIL: bindlist --html of a hostile path did not succeed"
    exit 1
fi
documents+=("$work/hostile-path.html")
# The checker takes a file by its name's ending.
for i in "${!documents[@]}"; do
    case ${documents[$i]} in
        *.html) ;;
        *) cp "${documents[$i]}" "$work/kept-$i.html"; documents[$i]=$work/kept-$i.html ;;
    esac
done
if ! "$java" -jar "$checker" --errors-only --format gnu "${documents[@]}" 2>"$work/errors"; then
    cat "$work/errors"
    echo "FAIL: the checker found errors in the documents above"
    exit 1
fi
echo "${#documents[@]} documents, no error"
