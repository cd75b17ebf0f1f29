# Warnings for the project's own targets; third-party code keeps its own.
add_library(bindlist_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(bindlist_warnings INTERFACE
        -Wall -Wextra -Wpedantic
        -Wconversion -Wsign-conversion  # every narrowing of a field is spelled out
        -Wshadow
    )
endif()
