# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.
include(GNUInstallDirs)

set(ZW7J_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zw7j)
# The programs find language/ and Init/ through this path from their own folder, so an install
# under any prefix works (ZW7J_HOME still wins).
file(RELATIVE_PATH ZW7J_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zw7j)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/core/ProgramFolder.cpp PROPERTIES
    COMPILE_DEFINITIONS ZW7J_DATA_FROM_BIN="${ZW7J_DATA_FROM_BIN}")

install(TARGETS zw7j zw7j-cli zw7j-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/language resources/Init DESTINATION ${ZW7J_DATA_DIR})

set(ZW7J_APP_ID org.zw7j.zw7j)
install(FILES resources/desktop/${ZW7J_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${ZW7J_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/desktop/zw7j-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zw7j.xml)
foreach(size 16 24 32 48 64 128 256)
    install(FILES resources/icons/zw7j-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zw7j.png)
endforeach()
install(FILES docs/man/zw7j.1 docs/man/zw7j-cli.1 docs/man/zw7j-radio-sim.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME zw7j)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "zw7j developers <zw7j@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Memory programmer for the ZW-7J handheld radio")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zw7j)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6printsupport6 (>= 6.4), libqt6serialport6 (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
include(CPack)
