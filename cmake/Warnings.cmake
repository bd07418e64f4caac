# Warnings on for every target of ours; -Werror is left to the developer's preset so that a
# newer compiler's new warning never breaks a user's build.
function(quadrivia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# The core libraries do exact 80-bit arithmetic: long double must be the x87 extended type.
function(quadrivia_core_library target)
  quadrivia_warnings(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()
