# The one-way rule between our libraries, enforced by the build rather than by review: data
# flows from the windows (src/ui) to the core, and inside the core from each library to those it
# links, never back:
#   classroom -> solver -> localisation -> storage;  solver, generale -> decimal -> extended
#
# A core library: its headers are included as "<folder>/<header>.h", and whoever links it sees
# that one folder and nothing else of src/. So the rule holds by construction: a core source
# that includes a window's header (or another core library's that it does not link) fails to
# compile, and Qt is never linked. The folder is a link to the sources in the build tree; where
# links cannot be made (Windows without developer mode) the library falls back to exporting
# src/ and the rule is not checked.
function(quadrivia_core_library target)
  quadrivia_warnings(${target})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} RESULT linked SYMBOLIC)
  if(NOT linked EQUAL 0)
    message(WARNING "cannot link ${root}/${folder} (${linked}); ${target} exports all of src/")
    set(root ${CMAKE_CURRENT_SOURCE_DIR}/..)
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_compile_features(${target} PUBLIC cxx_std_20)
  # At the end of the folder's file, once its sources' own options are set.
  # (A deferred call reads its arguments' variables when it runs: the name is written in now.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL quadrivia_unity [[${target}]])")
endfunction()
