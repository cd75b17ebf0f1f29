# Included by cmake/Wine.cmake where wine is not installed. The Windows
# build still builds and packs, but none of its tests can run: each one is
# listed all the same and reported as skipped, whatever it did, so the build
# counts the tests it has; the configure says why, and so does every run of
# the program, through a stand-in for wine (cmake/no-wine.sh). The unit tests
# cannot be listed case by case without running their program, so the
# program stands for them as one test.
set(BINDLIST_NO_WINE "wine is not installed (Debian's wine64 and wine)")
message(STATUS "Every test of the Windows build is skipped: ${BINDLIST_NO_WINE}")
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_CURRENT_LIST_DIR}/no-wine.sh)

# Every test's output, whatever it is, marks it as skipped
# (cmake/TestProperties.cmake).
set(BINDLIST_TEST_SKIP_REGULAR_EXPRESSION "^")
