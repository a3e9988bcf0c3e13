# The Debian package, tolvane_VERSION_ARCH.deb (make package): CPack's DEB
# generator over the same install rules as `make install`, from a build
# configured for packaging (Makefile: Release with dpkg-buildflags' hardening,
# without tests and benchmarks). The version and the maintainer are those of
# the top entry of data/changelog (cmake/Release.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VENDOR "The Tolvane developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TOLVANE_DEB_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TOLVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TOLVANE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer of the saved games of a turn-based strategy game")
# The extended description, as `apt show` prints it: lines of at most 80
# characters, a paragraph break as " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tolvane opens a saved game of the strategy game (a file ending in
CivWarlordsSave) and shows everything the save holds, without ever
changing it: the players' scores, land, gold, research and cities, the
game's settings, its replay and messages, a picture of the world map,
per-turn histories as charts, and how often the game was reloaded.
.
It lists every save of a folder side by side, groups them into games,
tells whether one save really continues another and judges them by an
event's rules. tolvane-report prints what the window shows as text or
JSON, writes a game's timelapse as an animated GIF and compares saves.")

# dpkg-shlibdeps finds the libraries the programs load (Qt, zlib, giflib...)
# and writes the Depends line with their versions.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Staged with DESTDIR, under /usr whatever the build's prefix: the install
# then leaves the MIME and launcher databases to the system's triggers
# (data/CMakeLists.txt).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Directories the install makes get mode 755, whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
# The package's changelog and lintian's overrides, which only the package
# installs.
set(CPACK_INSTALL_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageDebianFiles.cmake)
set(CPACK_TOLVANE_DEBIAN_CHANGELOG ${TOLVANE_DEBIAN_CHANGELOG})
set(CPACK_TOLVANE_LINTIAN_OVERRIDES ${PROJECT_SOURCE_DIR}/data/lintian-overrides)
include(CPack)
