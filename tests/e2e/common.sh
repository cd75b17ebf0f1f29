# What the end-to-end scripts share, sourced by each of them: their options,
# the expected texts' line ends, a run on a pseudo-terminal, and the
# comparison of a text with the one expected.
#
# parse_options reads the options into these variables and leaves the ARGS
# after "--" in `operands`:
#   --binary PATH     the bindlist to run
#   --emulator CMD    run it through CMD, a command of words joined by ";"
#                     as CMake lists them (wine, or qemu for another host)
#   --crlf            line ends of the expected texts become CR LF
#   --stdout-lf       the expected standard output keeps its LF line ends
#                     even with --crlf, as a view writes them on every
#                     system; standard error still follows --crlf
#   --dir DIR         working folder; ARGS are relative to it
#   --expect PREFIX   PREFIX.stdout and PREFIX.stderr hold the expected texts
#   --status N        the expected exit status
#   --stdout MODE     where standard output goes (check.sh)
#   --unprivileged    run as a user who may not read denied.kmp (check.sh)
binary=
emulator=()
crlf=0
stdout_lf=0
dir=.
expect=
status=
stdout_mode=file
unprivileged=0
operands=()

parse_options() {
    while [ $# -gt 0 ]; do
        case $1 in
        --binary) binary=$2; shift 2 ;;
        --emulator) [ -n "$2" ] && IFS=";" read -r -a emulator <<<"$2"; shift 2 ;;
        --crlf) crlf=1; shift ;;
        --stdout-lf) stdout_lf=1; shift ;;
        --dir) dir=$2; shift 2 ;;
        --expect) expect=$2; shift 2 ;;
        --status) status=$2; shift 2 ;;
        --stdout) stdout_mode=$2; shift 2 ;;
        --unprivileged) unprivileged=1; shift ;;
        --) shift; break ;;
        *) echo "$(basename "$0"): unknown option $1" >&2; exit 2 ;;
        esac
    done
    operands=("$@")
    # A build whose emulator is missing runs its programs through a stand-in
    # (cmake/no-emulator.sh) that only prints the line saying why: the test
    # prints that one line and ends, which marks it as skipped.
    if [ ${#emulator[@]} -ge 2 ] && [ "${emulator[1]##*/}" = no-emulator.sh ]; then
        "${emulator[@]}"
        exit 0
    fi
}

# Compares a file with the expected one, byte for byte; a difference is shown
# with its control characters made visible, and sets `failed`.
failed=0
compare() {  # what, wanted file, got file
    if ! cmp -s "$2" "$3"; then
        echo "FAIL: $1 differs (- expected, + got):"
        diff -u "$2" "$3" | sed -n '3,40p' | cat -A
        failed=1
    fi
}

# Both expected texts of PREFIX must exist: a missing one read as empty would
# pass a run that writes nothing there.
require_expected() {  # prefix
    for file in "$1.stdout" "$1.stderr"; do
        if [ ! -f "$file" ]; then
            echo "FAIL: no expected text $file"
            exit 1
        fi
    done
}

# Text (the files given, or standard input) with the line ends of the system
# under test: CR LF where --crlf was given.
with_line_ends() {  # [file...]
    if [ "$crlf" = 1 ]; then
        sed 's/$/\r/' "$@"
    else
        cat "$@"
    fi
}

# The session that on_terminal runs on the pseudo-terminal: this bash leads
# it, runs the command, and waits until every other process of the session
# has ended by itself. The end of a session's leader hangs up its terminal,
# which kills whatever is still on it; where the command led the session,
# wine's console host, which outlives the program by a moment, was killed so.
# That leaves wine's server a client that is gone while the server still
# wakes it, and the server (wine 8) can crash on that, ending every program
# of the test run that is under it. A process still there after 20 s is
# named on the terminal, and the session ends anyway.
terminal_session='
"$@"
status=$?
left_in_session() {
    local stat fields
    left=()
    for stat in /proc/[0-9]*/stat; do
        read -r fields 2>/dev/null <"$stat" || continue
        fields=(${fields##*) })
        # state, parent, group, session
        if [ "${fields[3]}" = "$$" ] && [ "${stat//[^0-9]/}" != "$$" ] &&
           [ "${fields[0]}" != Z ] && [ "${fields[0]}" != X ]; then
            left+=("${stat//[^0-9]/}")
        fi
    done
}
SECONDS=0
while left_in_session; [ ${#left[@]} != 0 ]; do
    if [ $SECONDS -gt 20 ]; then
        echo "on_terminal: still on the terminal after 20 s: ${left[*]}" >&2
        break
    fi
    sleep 0.05
done
exit $status
'

# Runs a command on a pseudo-terminal and writes to OUT what the terminal was
# sent; gives the command's status. script runs the command with $SHELL, or
# /bin/sh where none is set, and printf %q may quote a name as $'...', which
# only bash reads: so the command runs in the bash that runs this script,
# on one kind of terminal, whatever the caller's environment.
on_terminal() {  # out, command...
    local out=$1
    shift
    SHELL=$BASH TERM=xterm script -qec "exec $(printf '%q ' "$BASH" -c "$terminal_session" - "$@")" /dev/null </dev/null >"$out"
}

# What wine's console shows, from what it sent to the terminal: it draws a
# character at a time with cursor moves and erasures, which are taken out; a
# move forward stands for the spaces it skips, and CRs and spaces at the ends
# of lines, which the terminal never draws, do not count.
console_shows() {  # file
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\e[()][0-9A-Za-z]//g; s/\r//g; s/ +$//' "$1"
}

# What the terminal was sent, for the views' terminal tests: on Linux the
# program's bytes themselves, with the terminal's own LF to CR LF turned off;
# under wine (--crlf) what the console draws, without its cursor moves, on a
# terminal wide enough that it wraps none of a document's lines. Needs
# `scratch`.
sent_to_terminal() {  # out, command...
    local out=$1
    shift
    if [ "$crlf" = 1 ]; then
        on_terminal "$scratch/raw" bash -c 'stty cols 1000 && exec "$@"' - "$@"
        console_shows "$scratch/raw" >"$out"
    else
        on_terminal "$out" bash -c 'stty -onlcr && exec "$@"' - "$@"
    fi
}

# A view's open message of the missing file "missing NAME" on a terminal,
# with standard output in a file: the message shows the name as SHOWN, and
# standard output stays empty. Needs `scratch`.
check_open_message_on_a_terminal() {  # label, shown, command...
    local label=$1 shown=$2
    shift 2
    sent_to_terminal "$scratch/got" bash -c '"${@:2}" >"$1"' - "$scratch/file" "$@"
    printf "bindlist : cannot open 'missing %s' (2)\n" "$shown" >"$scratch/want"
    if [ "$crlf" = 0 ]; then
        perl -pi -e 's/\r\n/\n/g' "$scratch/got"
    fi
    compare "open message of $label on a terminal" "$scratch/want" "$scratch/got"
    compare "standard output of missing $label" /dev/null "$scratch/file"
}

# A git repository of its own in a new scratch folder, which becomes the
# current folder and goes at the exit: the sample, written by `writer` from
# `source` as keys.kmp, committed under the diff attribute "kmp", for which
# KEY is set to HEAD, the bindlist command (the emulator and `binary`, each
# word quoted for the shell that git runs it through) and TAIL. Sets `work`.
git_keymap_repository() {  # name, config key, head, tail
    local name=$1 key=$2 head=$3 tail=$4 command=
    for word in "${emulator[@]}" "$binary"; do
        command+="'${word//\'/\'\\\'\'}' "
    done
    work=$(mktemp -d "${TMPDIR:-/tmp}/bindlist-$name.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    export HOME=$work GIT_CONFIG_NOSYSTEM=1
    cd "$work" || exit 2
    git init -q .
    git config user.name bindlist
    git config user.email bindlist@localhost
    git config "$key" "$head$command$tail"
    echo '*.kmp diff=kmp' >.gitattributes
    "${emulator[@]}" "$writer" "$source" keys.kmp
    git add .gitattributes keys.kmp
    git commit -qm "the default key map"
}
