# Packages: `cpack -G DEB` for Debian, `cpack -G ZIP` for the Windows build.
# Whoever builds the Debian package names themselves: there is no default.
set(BINDLIST_MAINTAINER "" CACHE STRING "The package maintainer, as \"Name <address>\"; the Debian package needs one")

set(CPACK_PACKAGE_NAME bindlist)
set(CPACK_PACKAGE_VENDOR "bindlist developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "List the key bindings of an XOL key-map file")
set(CPACK_PACKAGE_DESCRIPTION
    "bindlist reads the key-map file in which the XOL text editor keeps its keyboard assignments, checks it, and shows every key binding: as a report in readable form (the key's name and code, the binding's flags and the bound command's name and id), as one JSON document for programs, as an SVG drawing of the bindings on a keyboard, or as an HTML page to search and print.")
set(CPACK_PACKAGE_CONTACT ${BINDLIST_MAINTAINER})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${BINDLIST_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Its Depends comes from the staged tool's symbols (cmake/DebianDepends.cmake),
# not from dpkg-shlibdeps, which is not on every build machine and would look
# for a cross build's target libraries among the build machine's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_BINDLIST_OBJDUMP ${CMAKE_OBJDUMP})
# A Linux cross build packages for its target: CPack would name the
# architecture of the build machine's dpkg, so the target's processor gives
# Debian's name here.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i[3-6]86$")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE i386)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
    elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(s390x|riscv64)$")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${CMAKE_SYSTEM_PROCESSOR})
    else()
        message(WARNING "No Debian architecture is known for the processor ${CMAKE_SYSTEM_PROCESSOR}: a package "
                        "of this build would be named for the build machine's")
    endif()
endif()

# Debian wants the long description in lines of at most 80 columns, each
# after a space: the text above is wrapped at 79 here, a word at a time.
string(REGEX REPLACE " +" ";" words "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(line)
foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER 79)
        string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "${line}\n")
        set(line ${word})
    elseif(line)
        string(APPEND line " ${word}")
    else()
        set(line ${word})
    endif()
endforeach()
string(APPEND CPACK_DEBIAN_PACKAGE_DESCRIPTION "${line}")
# The manual page compressed, the copyright file and the changelog are made
# from the staged files when cpack packs them (cmake/DebianFiles.cmake), so
# `cmake --install` puts the files in place as they are.
set(CPACK_BINDLIST_DOCDIR ${CMAKE_INSTALL_DOCDIR})
set(CPACK_BINDLIST_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_BINDLIST_BINDIR ${CMAKE_INSTALL_BINDIR})
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianFiles.cmake
     ${PROJECT_SOURCE_DIR}/cmake/DebianDepends.cmake)

if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME windows-x86_64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()

include(CPack)
