# Installation and the Debian package.
#
#   cmake --install BUILD --prefix /usr/local     the programs, desktop entry,
#                                                 icons, metainfo, manual pages
#   cd BUILD && cpack                             orvane_<version>_<arch>.deb
include(GNUInstallDirs)

set(ORVANE_APP_ID org.orvane.Orvane)
set(ORVANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

# Manual pages and the changelog are installed compressed, as Debian expects;
# -n keeps names and times out of the archives, so that they build the same
# each time.
set(ORVANE_COMPRESSED_FILES)
function(orvane_compressed source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  set(ORVANE_COMPRESSED_FILES ${ORVANE_COMPRESSED_FILES} ${output} PARENT_SCOPE)
endfunction()

set(ORVANE_MAN_PAGES orvane-chart)
if(TARGET orvane)
  list(APPEND ORVANE_MAN_PAGES orvane)
endif()
# The manual pages take the version from project().
foreach(page ${ORVANE_MAN_PAGES})
  configure_file(${ORVANE_PACKAGING_DIR}/${page}.1.in ${PROJECT_BINARY_DIR}/packaging/${page}.1 @ONLY)
  orvane_compressed(${PROJECT_BINARY_DIR}/packaging/${page}.1 ${PROJECT_BINARY_DIR}/packaging/${page}.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The changelog is history, so it is not generated; its newest entry must
# name the version that project() declares.
file(STRINGS ${ORVANE_PACKAGING_DIR}/changelog ORVANE_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT ORVANE_CHANGELOG_TOP MATCHES "^orvane \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry must be for version ${PROJECT_VERSION}, "
                      "not \"${ORVANE_CHANGELOG_TOP}\"")
endif()
orvane_compressed(${ORVANE_PACKAGING_DIR}/changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_target(orvane_compressed_files ALL DEPENDS ${ORVANE_COMPRESSED_FILES})

set(ORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvane)
install(FILES ${ORVANE_PACKAGING_DIR}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${ORVANE_DOC_DIR})

install(TARGETS orvane-chart RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ORVANE_CHART_IS_STATIC)
  # The complete command that the static one hands runs needing the atlas to.
  install(TARGETS orvane-chart-complete RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/orvane)
  install(FILES ${ORVANE_PACKAGING_DIR}/orvane.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvane)
endif()

# The window and everything a desktop needs to offer it.
if(TARGET orvane)
  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS orvane_print LIBRARY DESTINATION ${ORVANE_PRINT_MODULE_INSTALL_DIR})
  install(FILES ${ORVANE_PACKAGING_DIR}/${ORVANE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

  # The web addresses are build settings; the metainfo names the same ones.
  configure_file(${ORVANE_PACKAGING_DIR}/${ORVANE_APP_ID}.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${ORVANE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${size}x${size}/orvane.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/assets/orvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The window's translations, beside the atlas in the program's data folder.
  install(FILES ${ORVANE_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane/translations)
endif()

set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvane developers <orvane@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Find your Moon sign and read what it says about you")
# The lines of the package's long description, each under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[Orvane works out where the Moon stood at the moment of your birth,
names the zodiac sign it was in and shows a reading for that sign.
The command orvane-chart prints the fuller chart behind the reading.]=])
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# xz, as Debian's own packages: the place atlas packs to 10.8 MB instead of
# gzip's 16.9 MB.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane developers <orvane@example.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORVANE_PROGRAM_SITE_URL}")
# Libraries come from dpkg-shlibdeps. Qt finds no font of its own, so one
# font is declared, and the birthplace's clock reads the system tz database; the desktop integration plugins are welcome but optional.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The place atlas's search loads libsqlite3.so.0 only when it is first used,
# and the window's SVG pictures are read through Qt's SVG image plug-in, so
# dpkg-shlibdeps can see neither: both are declared here.
# Hindi is written in Devanagari, which the DejaVu faces lack; Lohit has it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-lohit-deva, tzdata, libsqlite3-0, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-gtk-platformtheme, qt6-wayland, qt6-translations-l10n")
include(CPack)
