# What every test of a build needs beyond its own properties:
#   - FIXTURES_REQUIRED: the fixtures in BINDLIST_TEST_FIXTURES, where the
#     build sets them (cmake/Wine.cmake: the running wine server), added to
#     the test's own; the tests that set such a fixture up or clean it up are
#     left as they are;
#   - SKIP_REGULAR_EXPRESSION: an output that is the one line
#     "skipped: <reason>" and nothing else marks a test as skipped, where a
#     tool or the emulator it needs is missing (cmake/NoEmulator.cmake,
#     bindlist_skipped_test); any other output passes or fails by the test's
#     own status. A test with a pattern of its own keeps it.
# Each folder that adds tests calls bindlist_give_test_properties() as its
# last step: a walk over the folder's TESTS property, which gives them to
# each test the folder added with add_test(), a new one included.
# (set_property(TEST) reaches only the tests of the folder it runs in.)
# bindlist_check_test_properties(), called once every folder is added, walks
# the folders through their SUBDIRECTORIES and fails the configure where a
# folder added a test that was not given them. The cases of a GoogleTest
# program, which gtest_discover_tests lists when ctest starts, take the
# fixtures through bindlist_discover_tests().
set(BINDLIST_SKIP_LINE "^skipped: [^\n]*\n?$")

function(bindlist_give_test_properties)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test IN LISTS tests)
        get_test_property(${test} SKIP_REGULAR_EXPRESSION own_pattern)
        if(NOT own_pattern)
            set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "${BINDLIST_SKIP_LINE}")
        endif()
        get_test_property(${test} FIXTURES_SETUP setup)
        get_test_property(${test} FIXTURES_CLEANUP cleanup)
        set(own_fixtures ${setup} ${cleanup})
        set(common ${BINDLIST_TEST_FIXTURES})
        if(own_fixtures)
            list(REMOVE_ITEM common ${own_fixtures})
        endif()
        if(BINDLIST_TEST_FIXTURES AND common STREQUAL BINDLIST_TEST_FIXTURES)
            set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${BINDLIST_TEST_FIXTURES})
        endif()
    endforeach()
    list(LENGTH tests given)
    set_property(GLOBAL PROPERTY BINDLIST_TESTS_GIVEN_IN_${CMAKE_CURRENT_SOURCE_DIR} ${given})
endfunction()

function(bindlist_check_test_properties folder)
    get_property(tests DIRECTORY ${folder} PROPERTY TESTS)
    list(LENGTH tests added)
    get_property(given GLOBAL PROPERTY BINDLIST_TESTS_GIVEN_IN_${folder})
    if(NOT given)
        set(given 0)
    endif()
    if(NOT added EQUAL given)
        message(FATAL_ERROR "${folder} adds ${added} tests, and gives the common test properties to ${given}: "
                            "call bindlist_give_test_properties() after its last add_test() "
                            "(cmake/TestProperties.cmake)")
    endif()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS subfolders)
        bindlist_check_test_properties(${subfolder})
    endforeach()
endfunction()

# The cases of a GoogleTest program, each a test with the common fixtures,
# listed when ctest starts; a case skipped by GTEST_SKIP, with its reason, is
# marked by GoogleTest's own pattern, which gtest_discover_tests sets. Where
# the build's emulator is missing (cmake/NoEmulator.cmake) the cases cannot
# be listed without running the program, so the program stands for them as
# one test.
function(bindlist_discover_tests target)
    if(BINDLIST_NO_EMULATOR)
        add_test(NAME ${target} COMMAND ${target})
        return()
    endif()
    set(properties)
    if(BINDLIST_TEST_FIXTURES)
        list(APPEND properties FIXTURES_REQUIRED "${BINDLIST_TEST_FIXTURES}")
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()
