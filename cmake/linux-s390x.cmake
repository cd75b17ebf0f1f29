# Cross build for IBM Z Linux (64-bit, big-endian, char unsigned) with
# Debian's g++-s390x-linux-gnu, its programs run under qemu-s390x-static.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(triple s390x-linux-gnu)
set(BINDLIST_QEMU_PROGRAM qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
