#!/usr/bin/env bash
# The wine side of the Windows tests, run inside the wine environment that
# cmake/Wine.cmake sets.
#   wine.sh prefix STAMP LOG WINESERVER WINE...   make the prefix once, then write STAMP
#   wine.sh start WINESERVER WINE...              start a persistent server and the prefix's services
#   wine.sh stop WINESERVER                       stop the server and wait until it is gone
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
    ;;
stop)
    # Gone before this returns, so that a run of ctest right after starts
    # with no server of this prefix still ending.
    "$1" -k </dev/null >/dev/null 2>&1
    "$1" -w </dev/null >/dev/null 2>&1
    exit 0
    ;;
*)
    echo "wine.sh: unknown step $step" >&2
    exit 2
    ;;
esac
