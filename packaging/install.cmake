# Installing like a desktop program (cmake --install, GNUInstallDirs) and the
# Debian package (cpack -G DEB, or ./run package). Included last by the top
# CMakeLists, so every program target exists when it runs.
include(GNUInstallDirs)

set(packaging_dir ${CMAKE_CURRENT_LIST_DIR})

# Installing (and so cpack) builds nothing: "./run package" builds what the
# package holds, ./test everything.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
# rwxr-xr-x for every folder made, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The programs; the history companion once it is part of the build.
set(installed_programs korvalen korvalen-demo)
if(TARGET korvalen-history)
  list(APPEND installed_programs korvalen-history)
endif()
if(TARGET korvalen-runs)
  list(APPEND installed_programs korvalen-runs)
endif()
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The station's run analysis window, a module the programs load only with
# an analysis option: in a folder of the program's own under the library
# folder (KORVALEN_MODULE_INSTALL_DIR, app/analysis_window.cmake), where
# the programs look for it relative to their own folder.
install(TARGETS korvalen-analysis LIBRARY DESTINATION ${KORVALEN_MODULE_INSTALL_DIR})

# Built with Debian's hardening flags, like every package in the archive.
include(${packaging_dir}/build_flags.cmake)
harden_programs(${installed_programs} korvalen-analysis)

# A stripped install (cpack, cmake --install --strip) also drops the
# compiler's notes, as Debian strips its programs.
set(stripped_files)
foreach(program IN LISTS installed_programs)
  list(APPEND stripped_files ${CMAKE_INSTALL_BINDIR}/${program})
endforeach()
list(APPEND stripped_files ${KORVALEN_MODULE_INSTALL_DIR}/$<TARGET_FILE_NAME:korvalen-analysis>)
foreach(file IN LISTS stripped_files)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Menu entries for the station, the demo and the run browser.
install(FILES ${packaging_dir}/korvalen.desktop ${packaging_dir}/korvalen-demo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(TARGET korvalen-runs)
  install(FILES ${packaging_dir}/korvalen-runs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endif()

# The icon: the SVG for any size, and a PNG drawn from it for each size of
# the icon theme (the launcher scales none of them up).
set(icon_svg ${CMAKE_SOURCE_DIR}/app/resources/korvalen.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
  set(png ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/korvalen.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}
    COMMAND image_to_png ${icon_svg} ${png} ${size}
    DEPENDS image_to_png ${icon_svg}
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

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

# The licence in Debian's machine-readable copyright format, and the
# package's changelog, compressed like the man pages, where Debian keeps
# them.
set(changelog_gz ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9 -n -c ${packaging_dir}/changelog > ${changelog_gz}
  DEPENDS ${packaging_dir}/changelog
  COMMENT "Compressing the package's changelog")
set(KORVALEN_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/korvalen)
install(FILES ${packaging_dir}/copyright ${changelog_gz} DESTINATION ${KORVALEN_DOCDIR})
install(FILES ${packaging_dir}/korvalen.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME korvalen)

# The compiled catalogues (l10n/), where the programs look for them beside
# their bin/ folder.
install(FILES ${KORVALEN_COMPILED_CATALOGUES} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvalen/translations)

# Everything above that is made at build time; the programs are targets of
# their own. "./run package" builds these and the programs, nothing else.
add_custom_target(install_files ALL DEPENDS ${icon_pngs} ${man_pages} ${changelog_gz})
add_dependencies(install_files translations)
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. dpkg-shlibdeps computes Depends from the libraries the
# programs link (the C and C++ runtime and Qt, libqt6gui6 with it, which also
# holds the desktop's xcb platform plugin). What it cannot see is named
# here: the fonts the window draws with, AR PL UMing for the labels and
# DejaVu for the rest and the degree sign.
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
simulated recorder; korvalen-history gives statistics, CSV, PDF and PNG of
saved runs without a window; korvalen-runs browses folders of saved runs
with their verdicts, charts, overlays and trends.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian revision 1 of the project's version; packaging/changelog must
# begin with it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
file(STRINGS ${packaging_dir}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^korvalen \\(${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}\\) ")
  message(FATAL_ERROR "packaging/changelog begins with '${changelog_top}': "
                      "add an entry for version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE} on top")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVALEN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-dejavu-core")
# Qt's own texts (the dialogs' buttons) in the languages the programs speak.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)

# Installs into a temporary DESTDIR, validates the menu entries and, where
# cpack and dpkg-deb are at hand, builds and reads the package and runs
# lintian on it.
add_test(NAME Install.DesktopFilesAndPackage
         COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-install ${CMAKE_BINARY_DIR} ${installed_programs})
set_tests_properties(Install.DesktopFilesAndPackage PROPERTIES TIMEOUT 300)
