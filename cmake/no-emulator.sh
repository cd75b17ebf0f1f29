#!/usr/bin/env bash
# Stands in for the emulator (wine, qemu) that a cross build's tests need
# where it is not installed (cmake/NoEmulator.cmake): in place of running the
# program it prints the one line that marks the test as skipped. A FIFO among
# the program's arguments is opened and closed, as the program would have
# read it, so that the writer waiting for a reader ends too.
#   no-emulator.sh REASON [PROGRAM ARGS...]
echo "skipped: $1"
shift
for argument; do
    if [ -p "$argument" ]; then
        : <"$argument"
    fi
done
exit 0
