# The C libraries of a build for which Debian ships no binaries (the web
# page's WebAssembly), built from Debian's own source packages: zlib,
# libdeflate and giflib. No third-party source is kept in the repository;
# apt fetches the sources into the build folder, with a configuration of the
# build folder's own (a sources list with a deb-src line, its own lists and
# cache), so that neither root nor the system's apt configuration is needed.
# apt checks what it fetches as it checks any package: the release file's
# signature against Debian's archive keyring, then every file's SHA-256
# against the signed index. dpkg-source unpacks each package and applies
# Debian's patches.
#
# Defines ZLIB::ZLIB, PkgConfig::DEFLATE and GIF::GIF (the names under which
# the native build finds the same libraries) and, in TOLVANE_LICENCE_FILES,
# each library's licence as "NAME=FILE".
set(TOLVANE_DEBIAN_SUITE bookworm CACHE STRING "The Debian release whose source packages the libraries come from")
set(TOLVANE_DEBIAN_MIRROR http://deb.debian.org/debian CACHE STRING "The Debian archive to fetch the sources from")

set(_apt_root ${CMAKE_BINARY_DIR}/debian-sources)
set(_keyring /usr/share/keyrings/debian-archive-keyring.gpg)
if(NOT EXISTS ${_keyring})
  message(FATAL_ERROR "${_keyring} is missing (Debian's package debian-archive-keyring)")
endif()
find_program(TOLVANE_APT_GET apt-get REQUIRED)
find_program(TOLVANE_DPKG_SOURCE dpkg-source REQUIRED)  # dpkg-dev

file(MAKE_DIRECTORY ${_apt_root}/lists/partial ${_apt_root}/cache/archives/partial ${_apt_root}/unpacked)
file(WRITE ${_apt_root}/sources.list
     "deb-src [signed-by=${_keyring}] ${TOLVANE_DEBIAN_MIRROR} ${TOLVANE_DEBIAN_SUITE} main\n")
file(TOUCH ${_apt_root}/status)
set(_apt_options
    -o Dir::Etc::SourceList=${_apt_root}/sources.list
    -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists=${_apt_root}/lists
    -o Dir::State::Status=${_apt_root}/status
    -o Dir::Cache=${_apt_root}/cache
    # The folders are the build's: apt's download user may not be able to
    # write there, and there is nothing of the system's to lock.
    -o APT::Sandbox::User=
    -o Debug::NoLocking=true
    -q)

# The source of `package`, unpacked and patched, in `out` (a folder of
# ${_apt_root}/unpacked). Fetched once per build folder.
function(tolvane_debian_source package out)
  set(_stamp ${_apt_root}/unpacked/${package}.folder)
  if(NOT EXISTS ${_stamp})
    if(NOT EXISTS ${_apt_root}/lists/updated)
      message(STATUS "Reading Debian's index of source packages (${TOLVANE_DEBIAN_SUITE})")
      execute_process(COMMAND ${TOLVANE_APT_GET} ${_apt_options} update RESULT_VARIABLE _rc)
      if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "apt-get update of Debian's source index failed (${_rc}): no network?")
      endif()
      file(TOUCH ${_apt_root}/lists/updated)
    endif()
    set(_work ${_apt_root}/unpacked/${package}.work)
    file(REMOVE_RECURSE ${_work})
    file(MAKE_DIRECTORY ${_work})
    message(STATUS "Fetching Debian's source package ${package}")
    execute_process(COMMAND ${TOLVANE_APT_GET} ${_apt_options} source ${package} WORKING_DIRECTORY ${_work}
                    RESULT_VARIABLE _rc OUTPUT_VARIABLE _log ERROR_VARIABLE _log)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "apt-get source ${package} failed (${_rc}):\n${_log}")
    endif()
    # The one folder the package unpacked into, beside its .dsc and tarballs.
    file(GLOB _folders LIST_DIRECTORIES true ${_work}/*)
    list(FILTER _folders EXCLUDE REGEX "\\.(dsc|tar\\.[a-z0-9]+|diff\\.gz)$")
    list(LENGTH _folders _count)
    if(NOT _count EQUAL 1)
      message(FATAL_ERROR "apt-get source ${package} left ${_count} folders: ${_folders}")
    endif()
    file(GLOB _dsc RELATIVE ${_work} ${_work}/*.dsc)
    file(WRITE ${_stamp} "${_folders}")
    message(STATUS "Unpacked ${_dsc}")
  endif()
  file(READ ${_stamp} _folder)
  set(${out} ${_folder} PARENT_SCOPE)
endfunction()

# Code that is not ours: its warnings are not ours to mend.
function(tolvane_foreign_library target)
  target_compile_options(${target} PRIVATE -w)
  set_target_properties(${target} PROPERTIES C_STANDARD 99 C_EXTENSIONS ON)
endfunction()

enable_language(C)

# zlib: the messages of a damaged or short compressed body (zlib's own
# words), and every stream libdeflate does not take whole.
tolvane_debian_source(zlib _zlib)
add_library(debian_zlib STATIC
  ${_zlib}/adler32.c ${_zlib}/crc32.c ${_zlib}/inflate.c ${_zlib}/inffast.c ${_zlib}/inftrees.c ${_zlib}/zutil.c
  ${_zlib}/deflate.c ${_zlib}/trees.c ${_zlib}/compress.c ${_zlib}/uncompr.c)
target_include_directories(debian_zlib SYSTEM PUBLIC ${_zlib})
tolvane_foreign_library(debian_zlib)
add_library(ZLIB::ZLIB ALIAS debian_zlib)

# libdeflate: the fast inflation of a whole body.
tolvane_debian_source(libdeflate _deflate)
add_library(debian_libdeflate STATIC
  ${_deflate}/lib/deflate_decompress.c ${_deflate}/lib/zlib_decompress.c ${_deflate}/lib/adler32.c
  ${_deflate}/lib/utils.c)
target_include_directories(debian_libdeflate SYSTEM PUBLIC ${_deflate})
tolvane_foreign_library(debian_libdeflate)
add_library(PkgConfig::DEFLATE ALIAS debian_libdeflate)

# giflib: the timelapse's GIF.
tolvane_debian_source(giflib _gif)
add_library(debian_giflib STATIC
  ${_gif}/egif_lib.c ${_gif}/dgif_lib.c ${_gif}/gifalloc.c ${_gif}/gif_err.c ${_gif}/gif_hash.c
  ${_gif}/openbsd-reallocarray.c)
target_include_directories(debian_giflib SYSTEM PUBLIC ${_gif})
tolvane_foreign_library(debian_giflib)
add_library(GIF::GIF ALIAS debian_giflib)
set(GIF_FOUND TRUE)

set(TOLVANE_LICENCE_FILES zlib=${_zlib}/debian/copyright libdeflate=${_deflate}/debian/copyright
                          giflib=${_gif}/debian/copyright)
