# Installs the tool and its manual page; on Windows the tool and a plain-text
# readme with the system's line ends.
include(GNUInstallDirs)

# The Windows zip holds bindlist.exe at its top, beside its readme.
if(WIN32)
    set(BINDLIST_INSTALL_BINDIR .)
else()
    set(BINDLIST_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS bindlist RUNTIME DESTINATION ${BINDLIST_INSTALL_BINDIR})
# Both documents carry the version, filled in here.
set(BINDLIST_MAN_PAGE ${PROJECT_BINARY_DIR}/docs/bindlist.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/bindlist.1.in ${BINDLIST_MAN_PAGE} @ONLY)
if(WIN32)
    string(REGEX REPLACE "." "=" BINDLIST_README_RULE "bindlist ${BINDLIST_VERSION_TEXT}")
    configure_file(${PROJECT_SOURCE_DIR}/docs/readme.txt.in ${PROJECT_BINARY_DIR}/readme.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/readme.txt DESTINATION .)
else()
    install(FILES ${BINDLIST_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
