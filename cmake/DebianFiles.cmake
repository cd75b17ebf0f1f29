# Run by cpack once the files are staged and before they are packed
# (CPACK_PRE_BUILD_SCRIPTS). For the Debian package it turns what
# `cmake --install` staged into what Debian asks of a package's files: the
# manual page compressed with gzip -9n, the licence as a machine-readable
# copyright file, and a changelog, compressed as well. Every other package
# keeps the files as they were staged.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    message(FATAL_ERROR "The Debian package names its maintainer: configure with "
                        "-D BINDLIST_MAINTAINER=\"Your Name <you@your.domain>\", then run cpack again")
endif()
find_program(gzip gzip REQUIRED)
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(docdir ${root}/${CPACK_BINDLIST_DOCDIR})
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# Debian asks 0755 of a package's folders; the staged ones have whatever the
# umask of whoever packs let them have.
file(GLOB_RECURSE folders LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY ${folder})
        file(CHMOD ${folder} PERMISSIONS ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
    endif()
endforeach()

# gzip -9n: the best compression, and neither the name nor the time of the
# file in the header, so the same file always packs to the same bytes.
function(compress file)
    execute_process(COMMAND ${gzip} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD ${file}.gz PERMISSIONS ${readable})
endfunction()

compress(${root}/${CPACK_BINDLIST_MANDIR}/man1/bindlist.1)

# The copyright file, from the licence: its copyright line becomes the
# Copyright field, and the permission text after it the Expat licence (the
# name Debian gives the MIT licence), a space before each line and a dot on
# each empty one.
file(STRINGS ${docdir}/LICENSE licence)
set(holder)
set(text)
foreach(line IN LISTS licence)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
        set(holder ${CMAKE_MATCH_1})
    elseif(holder AND (text OR line))
        if(line)
            string(APPEND text " ${line}\n")
        else()
            string(APPEND text " .\n")
        endif()
    endif()
endforeach()
if(NOT holder)
    message(FATAL_ERROR "LICENSE has no line \"Copyright (c) YEAR HOLDER\"")
endif()
file(WRITE ${docdir}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${CPACK_PACKAGE_NAME}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "${text}")
file(CHMOD ${docdir}/copyright PERMISSIONS ${readable})
file(REMOVE ${docdir}/LICENSE)

# The package is its own source, so its changelog is Debian's: one entry for
# the version packed, signed by the maintainer, dated now (or at
# SOURCE_DATE_EPOCH, for a build that is to be repeated byte for byte).
string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${docdir}/changelog
     "${CPACK_PACKAGE_NAME} (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n"
     "\n"
     "  * ${CPACK_PACKAGE_NAME} ${CPACK_PACKAGE_VERSION}, packed from its sources.\n"
     "\n"
     " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${date}\n")
compress(${docdir}/changelog)
