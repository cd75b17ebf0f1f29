# What the Linux cross builds share; each toolchain file names its processor,
# its compilers' triple and, in BINDLIST_QEMU_PROGRAM, the qemu that runs its
# programs for the tests (cmake/Qemu.cmake; none where the build machine runs
# them itself), then includes this.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program of the build, the tests and tools included, is linked
# statically, so it runs without the target's C library and loader
# installed: qemu needs no root of the target's files.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
