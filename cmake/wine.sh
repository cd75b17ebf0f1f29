#!/usr/bin/env bash
# The wine side of the Windows tests; WINEPREFIX, HOME and TMPDIR come from
# the windows preset.
#   wine.sh prefix STAMP LOG   make the prefix once, then write STAMP
#   wine.sh start EMULATOR     start a persistent server and the prefix's services
#   wine.sh stop               stop the server
set -u
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
case $1 in
prefix)
    wineboot -i >"$3" 2>&1 && "$wineserver" -w && touch "$2"
    ;;
start)
    # Nothing of wine's may hold ctest's pipes open after this returns.
    "$wineserver" -p </dev/null >/dev/null 2>&1
    "$2" cmd /c exit </dev/null >/dev/null 2>&1
    exit 0
    ;;
stop)
    "$wineserver" -k </dev/null >/dev/null 2>&1
    exit 0
    ;;
*)
    echo "wine.sh: unknown step $1" >&2
    exit 2
    ;;
esac
