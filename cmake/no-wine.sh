#!/usr/bin/env bash
# Stands in for wine where it is not installed (cmake/NoWine.cmake): says so
# in place of running the program. A FIFO among the program's arguments is
# opened and closed, as the program would have read it, so that the writer
# waiting for a reader ends too.
echo "skipped: wine is not installed (Debian's wine64 and wine)" >&2
for argument; do
    if [ -p "$argument" ]; then
        : <"$argument"
    fi
done
exit 0
