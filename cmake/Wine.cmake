# Runs the Windows build's tests under wine. The preset's environment names
# the prefix, HOME and TMPDIR, all inside the build tree. The prefix is made
# once, at build time, so that ctest finds it ready; under ctest a persistent
# wineserver, started first and stopped last, spares every test the wait for
# pipes that wine's services hold.
foreach(variable WINEPREFIX HOME TMPDIR)
    if(NOT DEFINED ENV{${variable}})
        message(FATAL_ERROR "The Windows tests need ${variable} set; use the windows preset")
    endif()
endforeach()
file(MAKE_DIRECTORY $ENV{HOME} $ENV{TMPDIR})

set(stamp ${PROJECT_BINARY_DIR}/wine-prefix.stamp)
add_custom_command(OUTPUT ${stamp}
                   COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh prefix ${stamp} ${PROJECT_BINARY_DIR}/wineboot.log
                   COMMENT "Creating the wine prefix")
add_custom_target(wine_prefix ALL DEPENDS ${stamp})

add_test(NAME wine.start COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh start ${CMAKE_CROSSCOMPILING_EMULATOR})
set_tests_properties(wine.start PROPERTIES FIXTURES_SETUP wine)
add_test(NAME wine.stop COMMAND bash ${PROJECT_SOURCE_DIR}/cmake/wine.sh stop)
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine)

# Every test of the calling folder runs with the server up.
function(bindlist_tests_need_wine)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} FIXTURES_REQUIRED required)
        if(NOT required)
            set(required)
        endif()
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${required};wine")
    endforeach()
endfunction()
