# Cross build for 32-bit x86 Linux with Debian's g++-i686-linux-gnu. An
# x86-64 machine runs its programs itself, through the target's own loader
# and C library under /usr/i686-linux-gnu.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(BINDLIST_TARGET_LOADER ld-linux.so.2)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
