# Run by CPack while it stages the package (CPACK_INSTALL_SCRIPTS, with
# DESTDIR set to the staging folder, which file(INSTALL) puts first): what
# only the Debian package installs. Its changelog, compressed by the build
# (data/CMakeLists.txt), beside the copyright file as changelog.Debian.gz, and
# lintian's overrides (data/lintian-overrides, each with its reason).
set(_share "${CMAKE_INSTALL_PREFIX}/share")
file(INSTALL ${CPACK_TOLVANE_DEBIAN_CHANGELOG} DESTINATION ${_share}/doc/tolvane
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL ${CPACK_TOLVANE_LINTIAN_OVERRIDES} DESTINATION ${_share}/lintian/overrides
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ RENAME tolvane)
