#!/usr/bin/env bash
# Stands in for qemu where it is not installed (cmake/Qemu.cmake): says so in
# place of running the program. A FIFO among the program's arguments is
# opened and closed, as the program would have read it, so that the writer
# waiting for a reader ends too.
#   no-qemu.sh QEMU PROGRAM ARGS...
echo "skipped: $1 is not installed (Debian's qemu-user-static)" >&2
shift
for argument; do
    if [ -p "$argument" ]; then
        : <"$argument"
    fi
done
exit 0
