# Installation where the Filesystem Hierarchy Standard puts a desktop program, and its Debian package.
#   bin/                               coinbrook, coinbrook-report
#   share/coinbrook/                   data/, pics/, docs/, help/ (found from bin/ as ../share/coinbrook)
#   share/applications, share/metainfo the menu entry and the AppStream description
#   share/icons/hicolor/               the icon (drawn by tools/pictures/appicon.py)
#   share/man/man1/                    the manual page of coinbrook-report
# The program only reads share/coinbrook; settings and collections live in the XDG folders of the user.

set(COINBROOK_APPSTREAM_ID org.example.coinbrook)
set(COINBROOK_SHARE share/coinbrook)

install(TARGETS coinbrook coinbrook-report RUNTIME DESTINATION bin)
install(DIRECTORY data pics help DESTINATION ${COINBROOK_SHARE})
install(DIRECTORY docs DESTINATION ${COINBROOK_SHARE} PATTERN screenshots EXCLUDE)

install(FILES dist/coinbrook.desktop DESTINATION share/applications)
configure_file(dist/${COINBROOK_APPSTREAM_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/dist/${COINBROOK_APPSTREAM_ID}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${COINBROOK_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY dist/icons/hicolor DESTINATION share/icons)

# Manual pages are installed compressed, as Debian's policy asks (-n: no time stamp, the same bytes every build).
set(manual ${CMAKE_BINARY_DIR}/dist/coinbrook-report.1.gz)
add_custom_command(OUTPUT ${manual}
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/dist/coinbrook-report.1 > ${manual}
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/coinbrook-report.1
  COMMENT "Compressing the manual page of coinbrook-report")
add_custom_target(coinbrook_manual ALL DEPENDS ${manual})
install(FILES ${manual} DESTINATION share/man/man1)

# cpack -G DEB (scripts/package): the Qt libraries the executables link come in as dependencies through
# dpkg-shlibdeps, joined to qt6-translations-l10n (Qt's own texts in the collector's language); xdg-utils
# opens the help pages and web addresses in the user's browser.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME coinbrook)
set(CPACK_PACKAGE_VENDOR "The Coinbrook developers")
set(CPACK_PACKAGE_CONTACT "The Coinbrook developers <coinbrook@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalogue of euro coins and your collections")
set(CPACK_PACKAGE_DESCRIPTION "Coinbrook holds the catalogue of the euro coins of every euro country, with
pictures of both sides, and keeps your collections against it: counts of every
coin, statistics, and search and offer lists for swapping with other
collectors. coinbrook-report writes these reports on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${COINBROOK_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts, and the SQLite driver Qt SQL loads at run time for an imported database (a plugin, which
# dpkg-shlibdeps cannot see).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
include(CPack)
