# Runs a Linux cross build's tests under qemu's user-mode emulator, the one
# that its toolchain file names in BINDLIST_QEMU_PROGRAM: ctest starts every
# program of the build through it, the listing of the unit tests included,
# and the test scripts take it as their emulator. Where it is not installed
# the build still builds and packs, but none of its tests can run: each one
# is listed all the same and reported as skipped, whatever it did, and a
# stand-in for qemu (cmake/no-qemu.sh) says why in every run, as a build for
# Windows does without wine (cmake/NoWine.cmake).
find_program(BINDLIST_QEMU ${BINDLIST_QEMU_PROGRAM} DOC "qemu's user-mode emulator for the target's programs")
if(BINDLIST_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${BINDLIST_QEMU})
    return()
endif()

set(BINDLIST_NO_QEMU "${BINDLIST_QEMU_PROGRAM} is not installed (Debian's qemu-user-static)")
message(STATUS "Every test of this build is skipped: ${BINDLIST_NO_QEMU}")
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/no-qemu.sh ${BINDLIST_QEMU_PROGRAM})

# Every test's output, whatever it is, marks it as skipped
# (cmake/TestProperties.cmake).
set(BINDLIST_TEST_SKIP_REGULAR_EXPRESSION "^")
