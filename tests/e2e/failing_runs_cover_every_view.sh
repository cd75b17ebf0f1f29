#!/usr/bin/env bash
# The failing runs that tests/e2e/CMakeLists.txt writes once for every view
# name their views in a list of their own; this holds that list to the
# views the built tool offers, so that a view added to the table of views
# and left out of the list fails here rather than going untested.
#
#   failing_runs_cover_every_view.sh --binary PATH [--emulator CMD] -- VIEW...
set -u
. "$(dirname "$0")/common.sh"
parse_options "$@"

usage=$("${emulator[@]}" "$binary" --help </dev/null 2>/dev/null | tr -d '\r' | sed -n 's/^Usage : bindlist \[\(.*\)\] keymapfile$/\1/p')
if [ -z "$usage" ]; then
    echo "FAIL: bindlist --help printed no usage line with views"
    exit 1
fi
offered=$(tr -d ' ' <<<"$usage" | tr '|' '\n' | sed 's/^--//' | sort)
listed=$(printf '%s\n' "${operands[@]}" | grep -vx report | sort)
if [ "$offered" != "$listed" ]; then
    echo "FAIL: the failing runs' views differ from the tool's (- tool, + list):"
    diff <(echo "$offered") <(echo "$listed") | sed -n 's/^</-/p; s/^>/+/p'
    exit 1
fi
if ! printf '%s\n' "${operands[@]}" | grep -qx report; then
    echo "FAIL: the failing runs' views leave out the report"
    exit 1
fi
