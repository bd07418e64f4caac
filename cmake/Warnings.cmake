# Warnings on for every target of ours; -Werror is left to the developer's preset (dev sets
# CMAKE_COMPILE_WARNING_AS_ERROR) so that a newer compiler's new warning never breaks a user's
# build.
function(quadrivia_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# A test program of ours: warnings on, and the build's extra options for test sources
# (QUADRIVIA_TEST_COMPILE_OPTIONS).
function(quadrivia_test_program target)
  quadrivia_warnings(${target})
  target_compile_options(${target} PRIVATE ${QUADRIVIA_TEST_COMPILE_OPTIONS})
endfunction()
