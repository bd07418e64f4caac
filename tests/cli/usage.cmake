# Black-box check of quadrivia-cli's top level: each command of the usage text reaches its own
# handler, help goes to standard output, a missing or unknown command is a usage error.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P usage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

cli_command_names(names)
foreach(name solve eval plot explain worksheet)
  if(NOT name IN_LIST names)
    fail("the usage text does not list ${name}:\n${usage}")
  endif()
endforeach()

# A command's own help names the command: a name bound to another command's handler shows here.
foreach(name ${names})
  run(${CLI} ${name} --help)
  string(FIND "${out}" "Usage: quadrivia-cli ${name} " at)
  if(NOT rc EQUAL 0 OR NOT at EQUAL 0 OR NOT err STREQUAL "")
    fail("${name} --help: status ${rc}, stderr [${err}], output [${out}]")
  endif()
endforeach()

foreach(help --help -h help)
  run(${CLI} ${help})
  if(NOT rc EQUAL 0 OR NOT out STREQUAL usage OR NOT err STREQUAL "")
    fail("${help}: status ${rc}, stderr [${err}], output [${out}]")
  endif()
endforeach()

# Without a command the usage text goes to standard error; an unknown command is named first.
run(${CLI})
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL usage)
  fail("no command: status ${rc}, stdout [${out}], stderr [${err}]")
endif()
foreach(unknown bogus Solve solv --lang)
  run(${CLI} "${unknown}")
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err STREQUAL "quadrivia-cli: unknown command '${unknown}'\n\n${usage}")
    fail("command '${unknown}': status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()

run(${CLI} --version)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^quadrivia-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  fail("--version: status ${rc}, output [${out}]")
endif()

finish_checks("quadrivia-cli's usage")
