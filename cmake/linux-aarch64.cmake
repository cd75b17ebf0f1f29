# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu, its
# programs run under qemu-aarch64-static.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)
set(BINDLIST_QEMU_PROGRAM qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
