# Run by cpack once the files are staged and before they are packed
# (CPACK_PRE_BUILD_SCRIPTS). The Debian package depends on the C library
# alone (the C++ runtime is linked into the tool), at the least version whose
# symbols the staged tool takes: the highest GLIBC_ version among the
# dynamic symbols that the target's objdump lists. It is worked out the same
# way on every build machine, native or cross, with dpkg-dev installed or
# without, so the same build always gives the same Depends.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(tool ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BINDLIST_BINDIR}/bindlist)
execute_process(COMMAND ${CPACK_BINDLIST_OBJDUMP} -T ${tool} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${CPACK_BINDLIST_OBJDUMP} cannot list the dynamic symbols of ${tool}")
endif()
string(REGEX MATCHALL "GLIBC_[0-9]+(\\.[0-9]+)+" versions "${symbols}")
if(NOT versions)
    message(FATAL_ERROR "${tool} takes no symbol of the C library: is it linked statically?")
endif()
set(least 0)
foreach(version IN LISTS versions)
    string(REPLACE "GLIBC_" "" version ${version})
    if(version VERSION_GREATER least)
        set(least ${version})
    endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${least})")
message(STATUS "The Debian package depends on ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
