# Included where the emulator that runs a cross build's programs for its
# tests (wine, qemu) is not installed; BINDLIST_NO_EMULATOR says which and
# from which package. The build still builds and packs. Every program of a
# test then runs through a stand-in (cmake/no-emulator.sh) that prints the
# one line "skipped: <reason>", which alone marks a test as skipped
# (cmake/TestProperties.cmake); the test scripts print that line and end
# (tests/e2e/common.sh). A test that runs none of the build's programs still
# runs, and can fail.
message(STATUS "The tests that run this build's programs are skipped: ${BINDLIST_NO_EMULATOR}")
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/no-emulator.sh "${BINDLIST_NO_EMULATOR}")
