# Installs the tool and its manual page; on Windows the tool and a plain-text
# readme with the system's line ends.
include(GNUInstallDirs)

install(TARGETS bindlist RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/docs/readme.txt ${PROJECT_BINARY_DIR}/readme.txt NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/readme.txt DESTINATION .)
else()
    install(FILES ${PROJECT_SOURCE_DIR}/docs/bindlist.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
