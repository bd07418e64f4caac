# What every black-box check of quadrivia-cli shares; each tests/cli/*.cmake script includes it
# first and is run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P <script>
cmake_minimum_required(VERSION 3.25)

foreach(required CLI SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: -D${required}=... is missing")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

# How many draws a random corpus of `full` draws takes here. The optimised build, whose results
# the corpora check, draws them all; the sanitizer build, which looks for memory faults along the
# same code paths (every table case still runs there), draws a quarter: each draw is a program
# start, and under the sanitizers a start and its leak check cost some seventy milliseconds.
function(corpus_size result full)
  if(SANITIZED)
    math(EXPR full "(${full} + 3) / 4")
  endif()
  set(${result} ${full} PARENT_SCOPE)
endfunction()

# Failures are counted in a global property so that checks inside functions count too, and one
# run reports every failing check rather than the first.
set_property(GLOBAL PROPERTY cli_check_failures 0)
function(fail message)
  message(SEND_ERROR "${message}")
  get_property(count GLOBAL PROPERTY cli_check_failures)
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY cli_check_failures ${count})
endfunction()

# Every run starts from a locale-free environment unless the caller sets one
# (run(${CMAKE_COMMAND} -E env LANG=... ${CLI} ...)).
unset(ENV{LC_ALL})
unset(ENV{LC_MESSAGES})
unset(ENV{LANG})

# Runs a command; leaves its standard output, standard error and status in out, err and rc.
function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect_contains label text wanted)
  string(FIND "${text}" "${wanted}" at)
  if(at EQUAL -1)
    fail("${label}: [${wanted}] missing from\n${text}")
  endif()
endfunction()

# Structure checks of a written document by check_documents.py (MODE html, markdown or
# worksheet, then its arguments). Without python3 they are skipped, and said so once.
find_program(PYTHON NAMES python3)
if(NOT PYTHON)
  message(STATUS "python3 not found: the structure of written documents is not checked")
endif()
function(check_document label)
  if(NOT PYTHON)
    return()
  endif()
  execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tests/cli/check_documents.py ${ARGN}
                  OUTPUT_VARIABLE problems RESULT_VARIABLE checked)
  if(NOT checked EQUAL 0)
    fail("${label}:\n${problems}")
  endif()
endfunction()

# The command names the tool lists in its usage text (made from its command table), in order;
# the usage text itself is left in `usage`.
function(cli_command_names result)
  execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE usage ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    fail("--help: status ${rc}: ${err}")
  endif()
  # The lines between "Commands:" and the blank line after them: "  NAME ARGS...   SUMMARY", or
  # blanks and a summary pushed to a line of its own.
  string(REGEX MATCH "\nCommands:\n(.*)" ignored "${usage}")
  string(REGEX REPLACE "\n\n.*" "" commands "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "(^|\n)  [a-z][a-z-]*" names "${commands}")
  list(TRANSFORM names REPLACE "^\n?  " "")
  if(NOT names)
    fail("no commands found in the usage text:\n${usage}")
  endif()
  set(${result} "${names}" PARENT_SCOPE)
  set(usage "${usage}" PARENT_SCOPE)
endfunction()

# random_coefficient(result): a coefficient as a pupil types it, a multiple of 0.01 from -6 to 6
# written with two decimals, zero one time in ten. It draws from CMake's generator, which each
# script seeds itself (string(RANDOM ... RANDOM_SEED n)) so that its run repeats.
function(random_coefficient result)
  string(RANDOM LENGTH 4 ALPHABET 0123456789 r)
  math(EXPR p "${r} % 1201 - 600")
  string(RANDOM LENGTH 1 ALPHABET 0123456789 zero)
  if(zero EQUAL 0)
    set(p 0)
  endif()
  set(sign "")
  if(p LESS 0)
    set(sign "-")
    math(EXPR p "-${p}")
  endif()
  math(EXPR whole "${p} / 100")
  math(EXPR hundredths "${p} % 100")
  if(hundredths LESS 10)
    set(hundredths "0${hundredths}")
  endif()
  set(${result} "${sign}${whole}.${hundredths}" PARENT_SCOPE)
endfunction()

# The last line of every script: the run fails when any check did.
function(finish_checks what)
  get_property(failures GLOBAL PROPERTY cli_check_failures)
  if(failures GREATER 0)
    message(FATAL_ERROR "${failures} check(s) of ${what} failed")
  endif()
endfunction()
