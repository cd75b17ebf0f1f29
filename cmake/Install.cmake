# Installs the tool, its manual page, the JSON Schema of its --json document
# and its licence; on Windows the tool, a plain-text readme and the licence,
# both with the system's line ends, and the schema.
include(GNUInstallDirs)

# The Windows zip holds bindlist.exe at its top, beside its readme.
if(WIN32)
    set(BINDLIST_INSTALL_BINDIR .)
else()
    set(BINDLIST_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
endif()

install(TARGETS bindlist RUNTIME DESTINATION ${BINDLIST_INSTALL_BINDIR})

# The schema is data for the programs that read the document, so it goes
# where a package keeps its data, which a system that leaves documentation
# out keeps too: share/bindlist/ (the manual page names the place). On
# Windows it lies beside the readme. JSON ends its lines in LF everywhere.
if(WIN32)
    set(BINDLIST_INSTALL_SCHEMADIR .)
else()
    set(BINDLIST_INSTALL_SCHEMADIR ${CMAKE_INSTALL_DATADIR}/bindlist)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/bindlist.schema.json DESTINATION ${BINDLIST_INSTALL_SCHEMADIR})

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

# The licence goes with every copy of the tool: beside the readme on Windows,
# in the documentation folder elsewhere (the Debian package turns it into
# its copyright file).
if(WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/license.txt @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/license.txt DESTINATION .)
else()
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
