# Every command of quadrivia-cli has its entry in the man page quadrivia-cli(1): the commands are
# read from the tool's own usage text, which is made from its command table, so a new command
# that the man page does not describe fails here.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P man_page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

cli_command_names(names)

file(READ ${SOURCE_DIR}/resources/man/quadrivia-cli.1 page)
# The commands' own section, up to the next section heading.
string(REGEX MATCH "\n\\.SH COMMANDS\n(.*)" commands_section "${page}")
string(REGEX REPLACE "\n\\.SH .*" "" commands_section "${CMAKE_MATCH_1}")
if(commands_section STREQUAL "")
  fail("the man page has no COMMANDS section")
endif()
foreach(name ${names})
  # An entry is a tagged paragraph whose tag starts with the command's name in bold.
  string(REGEX MATCH "\\.TP\n\\.B ${name}( |\n)" entry "${commands_section}")
  if(NOT entry)
    fail("the man page's COMMANDS section has no entry '.TP' '.B ${name} ...' for the command ${name}")
  endif()
endforeach()

finish_checks("the man page of quadrivia-cli")
