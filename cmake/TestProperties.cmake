# What every test of a build needs, given in one place: the fixtures named in
# BINDLIST_TEST_FIXTURES and the time limit BINDLIST_TEST_TIMEOUT, where the
# build sets them (cmake/Wine.cmake does: the running wine server, and a
# limit so that a test fails rather than hangs). add_test() itself hands them
# on, so that a test in any folder, a new one included, gets them; each test
# gets them at the end of its folder, after the folder has set its own
# fixtures. Tests that gtest_discover_tests lists when ctest starts take the
# same through BINDLIST_TEST_PROPERTIES.
set(BINDLIST_TEST_PROPERTIES)
if(BINDLIST_TEST_FIXTURES)
    list(APPEND BINDLIST_TEST_PROPERTIES FIXTURES_REQUIRED "${BINDLIST_TEST_FIXTURES}")
endif()
if(BINDLIST_TEST_TIMEOUT)
    list(APPEND BINDLIST_TEST_PROPERTIES TIMEOUT ${BINDLIST_TEST_TIMEOUT})
endif()

# The tests that set a fixture up or clean it up are left as they are.
function(bindlist_give_test_properties test)
    get_test_property(${test} FIXTURES_SETUP setup)
    get_test_property(${test} FIXTURES_CLEANUP cleanup)
    if(setup IN_LIST BINDLIST_TEST_FIXTURES OR cleanup IN_LIST BINDLIST_TEST_FIXTURES)
        return()
    endif()
    if(BINDLIST_TEST_FIXTURES)
        get_test_property(${test} FIXTURES_REQUIRED required)
        if(NOT required)
            set(required)
        endif()
        set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED "${required};${BINDLIST_TEST_FIXTURES}")
    endif()
    if(BINDLIST_TEST_TIMEOUT)
        set_tests_properties(${test} PROPERTIES TIMEOUT ${BINDLIST_TEST_TIMEOUT})
    endif()
endfunction()

if(BINDLIST_TEST_PROPERTIES)
    function(add_test)
        # Each argument is handed on whole, the ones that hold a list or a
        # semicolon (an emulator command, a shell script) among them.
        set(call "_add_test(")
        math(EXPR last "${ARGC} - 1")
        foreach(i RANGE ${last})
            string(APPEND call " [==[${ARGV${i}}]==]")
        endforeach()
        cmake_language(EVAL CODE "${call})")
        cmake_parse_arguments(PARSE_ARGV 0 test "" "NAME" "")
        if(test_NAME)
            # A deferred call reads its arguments when it runs, so the name
            # goes in as it is now.
            cmake_language(EVAL CODE "cmake_language(DEFER CALL bindlist_give_test_properties [==[${test_NAME}]==])")
        endif()
    endfunction()
endif()
