# What `cmake --install` puts where, and the Debian package `cpack -G DEB` makes of it.
include(GNUInstallDirs)

set(ZW7J_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zw7j)
# The programs find language/ and Init/ through this path from their own folder, so an install
# under any prefix works (ZW7J_HOME still wins).
file(RELATIVE_PATH ZW7J_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/zw7j)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/core/ProgramFolder.cpp PROPERTIES
    COMPILE_DEFINITIONS ZW7J_DATA_FROM_BIN="${ZW7J_DATA_FROM_BIN}")

# The programs' own shared libraries are private to them: they go to a folder of their own, and
# the programs find them there relative to their own folder, under any prefix.
set(ZW7J_LIBRARY_DIR ${CMAKE_INSTALL_LIBDIR}/zw7j)
file(RELATIVE_PATH ZW7J_LIBRARIES_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${ZW7J_LIBRARY_DIR})
set_target_properties(zw7j zw7j-cli zw7j-radio-sim PROPERTIES INSTALL_RPATH "$ORIGIN/${ZW7J_LIBRARIES_FROM_BIN}")
set_target_properties(zw7j_report zw7j_widgets PROPERTIES INSTALL_RPATH "$ORIGIN")
install(TARGETS zw7j zw7j-cli zw7j-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zw7j_core zw7j_report zw7j_widgets LIBRARY DESTINATION ${ZW7J_LIBRARY_DIR} NAMELINK_SKIP)
install(DIRECTORY resources/language resources/Init DESTINATION ${ZW7J_DATA_DIR})

set(ZW7J_APP_ID org.zw7j.zw7j)
install(FILES resources/desktop/${ZW7J_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/desktop/${ZW7J_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/desktop/zw7j-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME zw7j.xml)
foreach(size 16 24 32 48 64 128 256)
    install(FILES resources/icons/zw7j-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME zw7j.png)
endforeach()

# Manual pages are installed compressed, as man expects them in a package.
set(ZW7J_MAN_PAGES zw7j.1 zw7j-cli.1 zw7j-radio-sim.1)
set(ZW7J_COMPRESSED_MAN_PAGES)
foreach(page ${ZW7J_MAN_PAGES})
    set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/docs/man/${page} ${CMAKE_BINARY_DIR}/man/${page}
        COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${page}
        DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page} VERBATIM)
    list(APPEND ZW7J_COMPRESSED_MAN_PAGES ${compressed})
endforeach()
add_custom_target(zw7j_man_pages ALL DEPENDS ${ZW7J_COMPRESSED_MAN_PAGES})
install(FILES ${ZW7J_COMPRESSED_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES resources/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Everything the install takes, and nothing else: `make package` builds this instead of the whole
# tree, and installing does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(zw7j-installed DEPENDS zw7j zw7j-cli zw7j-radio-sim zw7j_man_pages)

set(CPACK_PACKAGE_NAME zw7j)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "zw7j developers <zw7j@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Memory programmer for the ZW-7J handheld radio")
set(CPACK_PACKAGE_DESCRIPTION "zw7j reads the whole memory of a ZW-7J dual-band handheld (model code
QN-80K) over its serial programming cable and lets you edit it: the 200 memory channels, the ten
pairs of programmable-scan limits, the VFO, home and P channels, the ten banks, the DTMF memories
and the function settings. Data sets are kept in .dat files, written back to the radio, compared
with what the radio holds, exchanged with other programs as CSV channel lists, and printed or
exported as PDF.

The package holds the desktop program, zw7j-cli, which does the same from scripts, and
zw7j-radio-sim, a virtual radio on a pseudo-terminal to try reading and writing without a radio.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://example.org/zw7j)
set(CPACK_PACKAGE_INSTALL_DIRECTORY zw7j)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
# The libraries the programs load come from dpkg-shlibdeps (dpkg-dev); the platform plugins are
# loaded by name at run time, and without them the window cannot open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils")
include(CPack)
