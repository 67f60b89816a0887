# Installing like a desktop program (cmake --install, GNUInstallDirs) and the
# Debian package (cpack -G DEB, or ./run package). Included last by the top
# CMakeLists, so every program target exists when it runs.
include(GNUInstallDirs)

set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# The programs; the history companion once it is part of the build.
set(installed_programs korvalen korvalen-demo)
if(TARGET korvalen-history)
  list(APPEND installed_programs korvalen-history)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Menu entries for the station and the demo.
install(FILES ${packaging_dir}/korvalen.desktop ${packaging_dir}/korvalen-demo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The window icon as a PNG for the icon theme, made from the program's XPM.
set(icon_png ${CMAKE_BINARY_DIR}/packaging/korvalen.png)
add_custom_command(
  OUTPUT ${icon_png}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND image_to_png ${CMAKE_SOURCE_DIR}/app/resources/korvalen.xpm ${icon_png}
  DEPENDS image_to_png ${CMAKE_SOURCE_DIR}/app/resources/korvalen.xpm
  COMMENT "Converting the window icon to PNG")

# Man pages, compressed as Debian keeps them (-n: no name or time stamp inside),
# one for each program installed.
set(man_pages)
foreach(program IN LISTS installed_programs)
  set(page ${program}.1)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${page}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${packaging_dir}/${page} > ${gz}
    DEPENDS ${packaging_dir}/${page}
    COMMENT "Compressing the man page ${page}")
  list(APPEND man_pages ${gz})
endforeach()

add_custom_target(install_files ALL DEPENDS ${icon_png} ${man_pages})
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. Depends names the packages of the libraries the
# programs link (readelf, ldd and dpkg -S on Debian 12; the lowest versions
# as dpkg-shlibdeps finds them, Qt at the 6.4 the build needs), PrintSupport
# for printing (libqt6gui6 also holds the xcb platform plugin a desktop
# needs), and the fonts the window draws with: AR PL UMing for the
# labels, DejaVu for the rest and the degree sign.
set(KORVALEN_MAINTAINER "Korvalen station developers <korvalen@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvalen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KORVALEN_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "station for a two-probe reflow oven temperature recorder")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_PACKAGE_DESCRIPTION
    "Reads and writes the recorder's six profile parameters over a serial port,
starts a recording run through the reflow soldering oven, and charts both
probes live, one reading per second. korvalen-demo is the same window on a
simulated recorder.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVALEN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 5.2), libgcc-s1 (>= 3.0)"
    "libqt6core6 (>= 6.4.0), libqt6gui6 (>= 6.4.0), libqt6widgets6 (>= 6.4.0)"
    "libqt6printsupport6 (>= 6.4.0), libqt6serialport6 (>= 6.4.0), libqt6charts6 (>= 6.4.0)"
    "fonts-arphic-uming, fonts-dejavu-core")
list(JOIN CPACK_DEBIAN_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)

# Installs into a temporary DESTDIR, validates the menu entries and, where
# cpack and dpkg-deb are at hand, builds and reads the package.
add_test(NAME Install.DesktopFilesAndPackage
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR} ${installed_programs})
set_tests_properties(Install.DesktopFilesAndPackage PROPERTIES TIMEOUT 300)
