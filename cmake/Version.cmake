# The version as the tool shows it, in its banner, its manual page and its
# readme: major, minor to two digits and patch to three, "%d.%02d.%03d", so
# project(VERSION 1.0.0) shows as 1.00.000. project() holds the only copy.
function(bindlist_zero_filled out value width)
    string(LENGTH "${value}" length)
    while(length LESS width)
        string(PREPEND value 0)
        math(EXPR length "${length} + 1")
    endwhile()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

bindlist_zero_filled(minor "${PROJECT_VERSION_MINOR}" 2)
bindlist_zero_filled(patch "${PROJECT_VERSION_PATCH}" 3)
set(BINDLIST_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}.${patch}")
