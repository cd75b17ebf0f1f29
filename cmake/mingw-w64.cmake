# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

include(${CMAKE_CURRENT_LIST_DIR}/cross-root.cmake)

# Every program, the tests and tools included, is linked statically: a
# Windows machine has no mingw-w64 runtime DLLs, and wine runs the programs
# without the cross toolchain's.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
