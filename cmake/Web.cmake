# The web build: the core libraries compiled to WebAssembly by Emscripten, the module the page
# loads (src/web), and the core's own tests run under Node.js. Included by the top level when
# the Emscripten toolchain is in use (the `web` preset).
enable_language(C)
set(QUADRIVIA_GUI OFF CACHE BOOL "The window needs Qt, which the web build has not" FORCE)

# The preset optimises with -O2, not -Os: measured on the module, -Os saves 60 KB of the wasm
# (11 KB gzip -9, 8 KB brotli) but draws a 512 x 700 plot in 10 ms instead of 0.7 ms under
# Node.js, and solves and evaluates about twice as slowly.

# Emscripten 3.1.6's libc++ lacks std::bit_cast (and most std::ranges algorithms, which the core
# does without); the shim gives it from the compiler's built-in.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web/libcxx_compat.h>")

# The evaluator catches its own floating-point faults as exceptions, and the tests throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# The web preset runs emcc with Debian's own Python (EMSDK_PYTHON): through a version manager's
# shim in the PATH every call of emcc started a few shell scripts first, a third of a second each.

# Node.js 20 runs Emscripten 3.1.6 output only without its own fetch (the output tries to fetch
# the .wasm with it and fails on a file path).
find_program(QUADRIVIA_NODE NAMES node nodejs REQUIRED)
set(QUADRIVIA_NODE_COMMAND ${QUADRIVIA_NODE} --no-experimental-fetch)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QUADRIVIA_NODE_COMMAND})

# zlib deflates the PNG pictures inside a worksheet, and only the desktop's own zlib gives its
# bytes: its Debian sources, laid out by scripts/web-sources.sh, compiled here for WebAssembly.
set(QUADRIVIA_ZLIB_SOURCE_DIR "" CACHE PATH "zlib sources of the desktop's zlib version (scripts/web-sources.sh)")
if(NOT EXISTS "${QUADRIVIA_ZLIB_SOURCE_DIR}/deflate.c")
  message(FATAL_ERROR "The web build needs the desktop zlib's sources: run scripts/web-sources.sh FOLDER and "
                      "configure with -DQUADRIVIA_ZLIB_SOURCE_DIR=FOLDER/zlib (scripts/web.sh does both)")
endif()
set(quadrivia_zlib_sources "")
foreach(file adler32.c compress.c crc32.c deflate.c trees.c zutil.c)
  list(APPEND quadrivia_zlib_sources ${QUADRIVIA_ZLIB_SOURCE_DIR}/${file})
endforeach()
add_library(quadrivia_zlib STATIC ${quadrivia_zlib_sources})
target_include_directories(quadrivia_zlib SYSTEM PUBLIC ${QUADRIVIA_ZLIB_SOURCE_DIR})
# Not our code: its warnings are its maintainers' business.
set_target_properties(quadrivia_zlib PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_compile_options(quadrivia_zlib PRIVATE -w)
add_library(ZLIB::ZLIB ALIAS quadrivia_zlib)

# The same for libqrencode, which draws the worksheets' QR codes: the desktop's version, built as
# Debian builds it (its own CMake definitions, without threads, which one call at a time does not
# need).
set(QUADRIVIA_QRENCODE_SOURCE_DIR "" CACHE PATH "libqrencode sources of the desktop's version (scripts/web-sources.sh)")
if(NOT EXISTS "${QUADRIVIA_QRENCODE_SOURCE_DIR}/qrencode.c")
  message(FATAL_ERROR "The web build needs the desktop libqrencode's sources: run scripts/web-sources.sh FOLDER and "
                      "configure with -DQUADRIVIA_QRENCODE_SOURCE_DIR=FOLDER/qrencode (scripts/web.sh does both)")
endif()
set(quadrivia_qrencode_sources "")
foreach(file bitstream.c mask.c mmask.c mqrspec.c qrencode.c qrinput.c qrspec.c rsecc.c split.c)
  list(APPEND quadrivia_qrencode_sources ${QUADRIVIA_QRENCODE_SOURCE_DIR}/${file})
endforeach()
add_library(quadrivia_qrencode STATIC ${quadrivia_qrencode_sources})
target_include_directories(quadrivia_qrencode SYSTEM PUBLIC ${QUADRIVIA_QRENCODE_SOURCE_DIR})
file(STRINGS ${QUADRIVIA_QRENCODE_SOURCE_DIR}/CMakeLists.txt quadrivia_qrencode_project REGEX "^project\\(QRencode VERSION ")
string(REGEX MATCH "([0-9]+)\\.([0-9]+)\\.([0-9]+)" quadrivia_qrencode_version "${quadrivia_qrencode_project}")
target_compile_definitions(quadrivia_qrencode PRIVATE MAJOR_VERSION=${CMAKE_MATCH_1} MINOR_VERSION=${CMAKE_MATCH_2}
                                                      MICRO_VERSION=${CMAKE_MATCH_3} VERSION="${quadrivia_qrencode_version}"
                                                      HAVE_SDL=0 HAVE_STRDUP=1 STATIC_IN_RELEASE=static)
set_target_properties(quadrivia_qrencode PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
target_compile_options(quadrivia_qrencode PRIVATE -w)
add_library(Qrencode::Qrencode ALIAS quadrivia_qrencode)

if(QUADRIVIA_TESTS)
  # Debian ships GoogleTest as sources too; find_package(GTest) would find only the desktop's
  # library, so the web build compiles its own from them.
  set(QUADRIVIA_GTEST_SOURCE_DIR /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
  if(NOT EXISTS "${QUADRIVIA_GTEST_SOURCE_DIR}/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${QUADRIVIA_GTEST_SOURCE_DIR} (Debian: libgtest-dev)")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUADRIVIA_GTEST_SOURCE_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  # Its own CMake file names them GTest::gtest and GTest::gtest_main, as the installed package does.
endif()
