# What the Linux cross builds share; each toolchain file names its processor,
# its compilers' triple and how the build machine runs the target's programs
# for the tests (cmake/LinuxTarget.cmake): BINDLIST_QEMU_PROGRAM, the qemu
# that emulates the processor, or BINDLIST_TARGET_LOADER, the target's
# dynamic loader, where the build machine runs the processor's code itself.
# Programs are linked against the target's C library, as a Debian package
# for that architecture is.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)
