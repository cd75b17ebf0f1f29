# Packages: `cpack -G DEB` for Debian, `cpack -G ZIP` for the Windows build.
set(BINDLIST_MAINTAINER "bindlist developers <bindlist@localhost>" CACHE STRING "The package maintainer")

set(CPACK_PACKAGE_NAME bindlist)
set(CPACK_PACKAGE_VENDOR "bindlist developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "List the key bindings of an XOL key-map file")
set(CPACK_PACKAGE_DESCRIPTION
    "bindlist reads the key-map file in which the XOL text editor keeps its keyboard assignments, checks it, and prints every key binding in readable form: the key's name and code, the binding's flags and the bound command's name and id.")
set(CPACK_PACKAGE_CONTACT ${BINDLIST_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BINDLIST_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
find_program(BINDLIST_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BINDLIST_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
endif()

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()

include(CPack)
