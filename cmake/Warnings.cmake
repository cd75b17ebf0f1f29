# Warnings for the project's own targets; third-party code keeps its own.
add_library(bindlist_warnings INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(bindlist_warnings INTERFACE
        -Wall -Wextra -Wpedantic
        -Wconversion -Wsign-conversion  # every narrowing of a field is spelled out
        -Wshadow
    )
elseif(MSVC)
    target_compile_options(bindlist_warnings INTERFACE
        /W4           # conversions that lose data among them
        /permissive-  # the standard's rules, not the compiler's old ones
        /utf-8        # sources and literals are UTF-8
    )
endif()

# Where warnings are errors, so are the linker's, and those of the code that
# link-time optimisation compiles only when the program is linked.
if(CMAKE_COMPILE_WARNING_AS_ERROR)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_link_options(bindlist_warnings INTERFACE -Werror LINKER:--fatal-warnings)
    elseif(MSVC)
        target_link_options(bindlist_warnings INTERFACE LINKER:/WX)
    endif()
endif()
