# What the Linux cross builds share; each toolchain file names its processor,
# its compilers' triple and, in BINDLIST_QEMU_PROGRAM, the qemu that runs its
# programs for the tests (cmake/Qemu.cmake; none where the build machine runs
# them itself), then includes this.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)
