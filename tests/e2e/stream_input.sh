#!/usr/bin/env bash
# A key-map file read from a stream gives the same run as the same bytes in
# a file: for every view in the usage line, and for the sample, a file
# without records and a file cut by its last byte, the run on a FIFO that
# another program feeds, and on a process substitution (<(cat FILE)), has
# the standard output, standard error and status of the run on the file.
# The FIFO bears the file's name in a folder of its own, so the path text
# is the same; the process substitution's path (/dev/fd/63) is compared with
# a file of a name as long, its path put in the place of that name.
#
#   stream_input.sh --binary PATH [--emulator CMD] --dir FIXTURES -- FILE...
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-stream.XXXXXX") || exit 2
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/files" "$scratch/fifos"
for file in "${operands[@]}"; do
    cp "$dir/$file" "$scratch/files/" || exit 2
done
# The same file cut by its last byte, which a writer sends as it is.
head -c -1 "$dir/${operands[0]}" >"$scratch/files/cut.kmp"

usage=$("${emulator[@]}" "$binary" --help </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^Usage : bindlist \[\(.*\)\] keymapfile$/\1/p')
if [ -z "$usage" ]; then
    echo "FAIL: bindlist --help printed no usage line with the views"
    exit 1
fi
read -r -a options <<<"$(tr -d ' ' <<<"$usage" | tr '|' ' ')"
views=("" "${options[@]}")

# run FOLDER OUT OPTION PATH: bindlist in FOLDER, its streams and status into
# OUT.out, OUT.err and OUT.status.
run() {
    local folder=$1 out=$2 option=$3 path=$4
    (
        cd "$folder" || exit 2
        "${emulator[@]}" "$binary" ${option:+"$option"} "$path" >"$out.out" 2>"$out.err" </dev/null
        echo $? >"$out.status"
    )
}

# same WHAT WANT GOT: the two runs agree in all three.
failures=0
same() {
    local what=$1 want=$2 got=$3 part
    for part in status out err; do
        if ! cmp -s "$want.$part" "$got.$part"; then
            echo "FAIL: $what: standard ${part/out/output} differs from the file's run"
            diff <(head -c 2000 "$want.$part") <(head -c 2000 "$got.$part") | head -n 10
            failures=$((failures + 1))
        fi
    done
}

for option in "${views[@]}"; do
    for file in "${operands[@]}" cut.kmp; do
        what="bindlist ${option:+$option }$file"
        run "$scratch/files" "$scratch/file" "$option" "$file"

        rm -f "$scratch/fifos/$file"
        mkfifo "$scratch/fifos/$file" || exit 2
        { cat "$scratch/files/$file" >"$scratch/fifos/$file"; } 2>/dev/null &
        writer=$!
        run "$scratch/fifos" "$scratch/fifo" "$option" "$file"
        wait "$writer" 2>/dev/null
        same "$what through a FIFO" "$scratch/file" "$scratch/fifo"

        # The path that bash gives the process substitution, and a file of a
        # name as long.
        substituted=$(bash -c 'echo "$1"' _ <(:))
        name=$(printf 'k%.0s' $(seq 5 ${#substituted})).kmp
        cp "$scratch/files/$file" "$scratch/files/$name"
        run "$scratch/files" "$scratch/named" "$option" "$name"
        (
            cd "$scratch/files" || exit 2
            bash -c '"$@" <(cat "$0") >"'"$scratch"'/sub.out" 2>"'"$scratch"'/sub.err" </dev/null; echo $? >"'"$scratch"'/sub.status"' \
                "$file" "${emulator[@]}" "$binary" ${option:+"$option"}
        )
        got=$(sed -n 's|^Key mapping file \(/dev/fd/[0-9]*\)$|\1|p' "$scratch/sub.out")
        for part in out err; do
            sed "s|$substituted|$name|g" "$scratch/sub.$part" >"$scratch/sub_named.$part"
        done
        cp "$scratch/sub.status" "$scratch/sub_named.status"
        if [ -n "$got" ] && [ "$got" != "$substituted" ]; then
            echo "FAIL: $what: the process substitution was $got, not $substituted"
            failures=$((failures + 1))
        fi
        same "$what through a process substitution" "$scratch/named" "$scratch/sub_named"
        rm -f "$scratch/files/$name"
    done
done
[ "$failures" = 0 ] || exit 1
echo "every view of ${operands[*]} and cut.kmp: the same through a FIFO and a process substitution"
