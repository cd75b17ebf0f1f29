# What every cross build shares, once its toolchain file has named the
# compilers' triple: libraries, headers and packages are the target's, found
# under /usr/${triple} alone, while programs are the build machine's; and
# every program of the build, the tests and tools included, is linked
# statically, so that it runs with nothing of the target's system installed
# (no DLLs from the cross toolchain under wine, no C library or loader under
# qemu).
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
