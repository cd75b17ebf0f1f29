# Runs the Windows build's tests under wine. The wine environment (a prefix,
# HOME and TMPDIR inside the build tree, no debug output, no desktop
# integration, a UTF-8 locale on the Unix side) is part of the emulator
# command itself, so every way of running the tests, with the preset or
# without, uses the build's own prefix and never the user's ~/.wine. The
# prefix is made once, at build time, so that ctest finds it ready; under
# ctest a persistent wineserver, started first and stopped last, spares every
# test the wait for pipes that wine's services hold.
find_program(BINDLIST_WINE NAMES wine64 wine HINTS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin
             DOC "wine's loader for 64-bit Windows programs")
find_program(BINDLIST_WINESERVER NAMES wineserver HINTS /usr/lib/wine /usr/lib64/wine /opt/wine-stable/bin)
if(NOT BINDLIST_WINE OR NOT BINDLIST_WINESERVER)
    set(BINDLIST_NO_EMULATOR "wine is not installed (Debian's wine64 and wine)")
    include(${CMAKE_CURRENT_LIST_DIR}/NoEmulator.cmake)
    return()
endif()

set(wine_root ${PROJECT_BINARY_DIR}/wine)
file(MAKE_DIRECTORY ${wine_root}/home ${wine_root}/tmp)
set(BINDLIST_WINE_ENVIRONMENT
    WINEPREFIX=${wine_root}/prefix
    HOME=${wine_root}/home
    TMPDIR=${wine_root}/tmp
    WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe,mscoree,mshtml,winedbg.exe=d
    DISPLAY=
    LC_ALL=C.UTF-8
)
# env(1) replaces itself with the program, so the program gets the very
# streams the test gave, a closed one included.
find_program(BINDLIST_ENV env REQUIRED)
set(BINDLIST_WINE_RUN ${BINDLIST_ENV} ${BINDLIST_WINE_ENVIRONMENT})
# wine maps its own data at fixed addresses as each process starts, the
# shared user data at 0x7FFE0000 among them. Debian's wine64 has no
# preloader to reserve them, and with address-space randomisation the
# kernel puts the loader's heap anywhere up to 32 MiB above the loader at
# 0x7D000000: about one start in several thousand then finds that address
# taken and ends with status 1, its message ("failed to map the shared user
# data") hidden by WINEDEBUG=-all, so that a test sees a run that wrote
# nothing. setarch(8), which also replaces itself with the program, runs
# wine and everything it starts without randomisation, so each start finds
# the addresses free.
find_program(BINDLIST_SETARCH setarch DOC "util-linux's setarch, to run wine without address-space randomisation")
if(BINDLIST_SETARCH)
    execute_process(COMMAND ${BINDLIST_SETARCH} --addr-no-randomize true RESULT_VARIABLE refused
                    OUTPUT_QUIET ERROR_QUIET)
endif()
if(BINDLIST_SETARCH AND NOT refused)
    list(APPEND BINDLIST_WINE_RUN ${BINDLIST_SETARCH} --addr-no-randomize)
else()
    message(WARNING "wine runs with address-space randomisation, since setarch --addr-no-randomize is missing "
                    "or refused here: about one run in several thousand may end at its start with status 1 and "
                    "no output")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${BINDLIST_WINE_RUN} ${BINDLIST_WINE})

set(stamp ${PROJECT_BINARY_DIR}/wine-prefix.stamp)
add_custom_command(OUTPUT ${stamp}
                   COMMAND ${BINDLIST_WINE_RUN} bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh prefix ${stamp}
                           ${PROJECT_BINARY_DIR}/wineboot.log ${BINDLIST_WINESERVER} ${BINDLIST_WINE}
                   COMMENT "Creating the wine prefix")
add_custom_target(wine_prefix ALL DEPENDS ${stamp})

# A persistent server for the whole test run: every test requires the fixture
# (cmake/TestProperties.cmake). The test presets' time
# limit fails a test rather than let it hang, should anything of wine's keep
# its output open.
add_test(NAME wine.start COMMAND ${BINDLIST_WINE_RUN} bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh start
                                 ${BINDLIST_WINESERVER} ${BINDLIST_WINE})
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
add_test(NAME wine.stop COMMAND ${BINDLIST_WINE_RUN} bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh stop
                                ${BINDLIST_WINESERVER})
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)
set(BINDLIST_TEST_FIXTURES wine)
