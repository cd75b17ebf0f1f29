# What every cross build shares, once its toolchain file has named the
# compilers' triple: libraries, headers and packages are the target's, found
# under /usr/${triple} alone (BINDLIST_TARGET_ROOT), where Debian's cross
# compilers install the target's C library, while programs are the build
# machine's.
set(BINDLIST_TARGET_ROOT /usr/${triple})
set(CMAKE_FIND_ROOT_PATH ${BINDLIST_TARGET_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
