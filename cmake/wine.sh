#!/usr/bin/env bash
# The wine side of the Windows tests, run inside the wine environment that
# cmake/Wine.cmake sets.
#   wine.sh prefix STAMP LOG WINESERVER WINE...   make the prefix once, then write STAMP
#   wine.sh start WINESERVER WINE...              start a persistent server and the prefix's services
#   wine.sh stop WINESERVER                       stop the server and wait until it is gone
set -u
step=$1
shift

# The socket of the running server of this prefix, as "inode mtime", or
# nothing: a server that ends and is started again has another. Its folder is
# named by the prefix's device and inode, in /tmp/.wine-UID as wine places it,
# or, as Debian's wine does, in a folder of TMPDIR that the prefix's file
# "wineserver" names.
server_socket() {
    local name candidates=()
    name=server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
    candidates+=("/tmp/.wine-$(id -u)/$name/socket")
    if [ -r "$WINEPREFIX/wineserver" ]; then
        candidates+=("${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")/$name/socket")
    fi
    for socket in "${candidates[@]}"; do
        if [ -S "$socket" ]; then
            stat -c '%i %Y' "$socket"
            return
        fi
    done
}
# Where wine.sh start notes the server that the run's tests share.
started=$WINEPREFIX/../server-of-the-run
case $step in
prefix)
    stamp=$1 log=$2 wineserver=$3
    shift 3
    "$@" wineboot -i >"$log" 2>&1 && "$wineserver" -w && touch "$stamp"
    ;;
start)
    wineserver=$1
    shift
    # ctest lists the unit tests of a new build by running them under wine
    # before this step, and that run's server may still be ending; a program
    # that starts while a server of its prefix ends dies with it. So: end any
    # server of this prefix and wait until it is gone, start the one that
    # stays for the whole run, and see a program run under it, which starts
    # the prefix's services. Nothing of wine's holds ctest's pipes once this
    # returns. wineserver -p gives 0 only where it became the server.
    "$wineserver" -k </dev/null >/dev/null 2>&1
    "$wineserver" -w </dev/null >/dev/null 2>&1
    if ! "$wineserver" -p </dev/null >/dev/null 2>&1; then
        echo "wine.sh: no persistent wine server could start" >&2
        exit 1
    fi
    if ! "$@" cmd /c exit </dev/null >/dev/null 2>&1; then
        echo "wine.sh: a program does not run under the new wine server" >&2
        exit 1
    fi
    server_socket >"$started"
    ;;
stop)
    # A server that ended during the run ended every program then running
    # under it, which the tests saw as runs that wrote nothing or stopped
    # short: say so here, where the cause is known.
    status=0
    if [ -s "$started" ] && [ "$(server_socket)" != "$(cat "$started")" ]; then
        echo "wine.sh: the wine server that the tests started under did not last the run" \
             "(its socket then: $(cat "$started"); now: $(server_socket))" >&2
        status=1
    fi
    rm -f "$started"
    # Gone before this returns, so that a run of ctest right after starts
    # with no server of this prefix still ending.
    "$1" -k </dev/null >/dev/null 2>&1
    "$1" -w </dev/null >/dev/null 2>&1
    exit $status
    ;;
*)
    echo "wine.sh: unknown step $step" >&2
    exit 2
    ;;
esac
