#!/usr/bin/env bash
# The wine side of the Windows tests, run inside the wine environment that
# cmake/Wine.cmake sets.
#   wine.sh prefix STAMP LOG WINESERVER WINE...   make the prefix once, then write STAMP
#   wine.sh start WINESERVER WINE...              start a persistent server and the prefix's services
#   wine.sh stop WINESERVER                       stop the server
set -u
step=$1
shift
case $step in
prefix)
    stamp=$1 log=$2 wineserver=$3
    shift 3
    "$@" wineboot -i >"$log" 2>&1 && "$wineserver" -w && touch "$stamp"
    ;;
start)
    wineserver=$1
    shift
    # A server may still be ending: ctest lists the unit tests of a new
    # build by running them under wine before this step, and that run's
    # server lingers for a moment. Asked to persist while it still runs, a
    # new server would leave, the old one end under the tests' feet, and the
    # tests start servers of their own while one another run. So: end any
    # server of this prefix, wait until it is gone, then start the one that
    # stays. Nothing of wine's may hold ctest's pipes open after this returns.
    "$wineserver" -k </dev/null >/dev/null 2>&1
    "$wineserver" -w </dev/null >/dev/null 2>&1
    "$wineserver" -p </dev/null >/dev/null 2>&1 || { echo "wine.sh: the wine server did not start" >&2; exit 1; }
    "$@" cmd /c exit </dev/null >/dev/null 2>&1
    exit 0
    ;;
stop)
    "$1" -k </dev/null >/dev/null 2>&1
    exit 0
    ;;
*)
    echo "wine.sh: unknown step $step" >&2
    exit 2
    ;;
esac
