# The web page's build: the parts without Qt compiled to WebAssembly with
# Debian's emscripten (emscripten, node-acorn). `make web` uses it:
#   cmake -S . -B build-web/cmake -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
# Emscripten's own platform file sets the compilers (emcc, em++) and the
# sysroot; its ports are not used (they would be downloaded): the C
# libraries come from Debian's source packages (cmake/DebianSources.cmake).
find_file(TOLVANE_EMSCRIPTEN_PLATFORM Emscripten.cmake PATHS /usr/share/emscripten/cmake/Modules/Platform
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT TOLVANE_EMSCRIPTEN_PLATFORM)
  message(FATAL_ERROR "Emscripten's CMake platform file is missing (Debian's package emscripten)")
endif()
include(${TOLVANE_EMSCRIPTEN_PLATFORM})

# {fmt}, nlohmann-json and stb are header-only: their folders are taken from
# the host's include folder (and nothing else of it).
set(TOLVANE_HOST_HEADERS /usr/include)

# node runs what the build makes; the glue of this emscripten predates
# node's own fetch, which it must not find.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch)

# emcc's JavaScript optimizer needs acorn, which Debian's node-acorn puts
# where only Debian's own node looks for it.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
