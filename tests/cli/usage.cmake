# Black-box check of quadrivia-cli's top level: each command of the usage text reaches its own
# handler, help goes to standard output, a missing or unknown command is a usage error, and the
# help and the errors name the languages each command takes.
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

# The languages the help and the errors name, each list in the form it takes there: the usage
# text abbreviates the classroom commands' choices, their own help spells them out.
expect_contains("usage text" "${usage}" "  solve A B C [--lang it|en|fr] [--json]   ")
expect_contains("usage text" "${usage}" "  explain A B C [--lang L] [--format F] [--relations strict|all]\n")
expect_contains("usage text" "${usage}"
  "  worksheet --count N [--seed S] [--lang L] [--level easy|mixed|hard] [OPTIONS] -o FILE.html\n")
run(${CLI} solve --help)
expect_contains("solve --help" "${out}" "Usage: quadrivia-cli solve A B C [--lang it|en|fr] [--json]\n")
expect_contains("solve --help" "${out}"
  "  --lang it|en|fr   the language of the words: Italian, English or French. Without it\n")
run(${CLI} explain --help)
expect_contains("explain --help" "${out}"
  "Usage: quadrivia-cli explain A B C [--lang it|en|fr|es|pt|de] [--format text|markdown|html|json]\n")
expect_contains("explain --help" "${out}"
  "  --lang it|en|fr|es|pt|de     Italian, English, French, Spanish, Portuguese or German;\n")
string(CONCAT file_rule "\nSpanish, Portuguese and German quote the window's own words from the language file"
  " the\nprogram ships for them (qdvespañol.lng, qdvportuguês.lng, qdvdeutsch.lng), found\n")
expect_contains("explain --help" "${out}" "${file_rule}")
run(${CLI} worksheet --help)
string(CONCAT worksheet_usage
  "Usage: quadrivia-cli worksheet --count N [--seed S] [--lang it|en|fr|es|pt|de]\n"
  "                                [--level easy|mixed|hard] [--versions V] [--title TEXT]\n"
  "                                [--key on|off] [--key-file KEY.html]\n"
  "                                [--qr on|off] [--page-address URL] -o FILE.html\n\n")
string(FIND "${out}" "${worksheet_usage}" at)
if(NOT at EQUAL 0)
  fail("worksheet --help does not start with its four usage lines:\n${out}")
endif()
expect_contains("worksheet --help" "${out}"
  "the language of the sheet: it, en, fr, es, pt or de; without it your\n")
expect_contains("worksheet --help" "${out}" "${file_rule}")
foreach(case "solve|it, en or fr" "explain|it, en, fr, es, pt or de"
             "worksheet|it, en, fr, es, pt or de")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 choices)
  run(${CLI} ${name} --lang xx)
  expect_contains("${name} --lang xx" "${err}" "unknown language 'xx' for --lang: use ${choices}\n")
  run(${CLI} ${name} --lang)
  expect_contains("${name} --lang" "${err}" "--lang needs a language: ${choices}\n")
endforeach()

run(${CLI} --version)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^quadrivia-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  fail("--version: status ${rc}, output [${out}]")
endif()

finish_checks("quadrivia-cli's usage")
