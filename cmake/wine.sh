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
    # tests start servers of their own, which then hold ctest's pipes. So:
    # end any server of this prefix, wait until it is gone, start the one
    # that stays, and see a program run under it; a start that did not take
    # is tried again, and one that never takes fails here rather than in the
    # tests. Nothing of wine's may hold ctest's pipes open after this returns.
    # wineserver -p gives 0 only where it became the server, and 2 where
    # another one still runs.
    for attempt in 1 2 3 4 5; do
        "$wineserver" -k </dev/null >/dev/null 2>&1
        "$wineserver" -w </dev/null >/dev/null 2>&1
        if "$wineserver" -p </dev/null >/dev/null 2>&1 && "$@" cmd /c exit </dev/null >/dev/null 2>&1; then
            exit 0
        fi
        echo "wine.sh: the wine server did not come up (attempt $attempt)" >&2
        sleep 1
    done
    exit 1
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
