# Black-box check of `quadrivia-cli eval`: the calculator's result lines and the exit status.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P eval.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

function(expect_eval expected_status expected_output)
  run(${CLI} eval ${ARGN})
  if(NOT rc STREQUAL expected_status)
    fail("eval ${ARGN}: exit status ${rc}, expected ${expected_status}\n${err}")
  endif()
  if(NOT out STREQUAL expected_output)
    fail("eval ${ARGN}:\n--- got ---\n${out}--- expected ---\n${expected_output}")
  endif()
endfunction()

# The worked example: one line per expression; a failure among them makes the status 1.
expect_eval(1 "5\n0.3333333433\n180\n-2\ndivision by 0\nFloating point overflow\n"
            "2sin30+sqrt(16)" "1/3" "arccos(-1)" "(-8)^(1/3)" "5/0" "exp 100")

# Every expression with a value: status 0. Large values take the 23-character form.
expect_eval(0 "5\n 1.23456700000000E+0006\n0.0004882813\n0\n" "2+3" "1234567" "1/2048" "0*(0-1)")

# Radians.
expect_eval(0 "3.1415927410\n-0.9880316257\n" --radians "arccos(-1)" "sin30")

# UTF-8 arguments become Windows-1252: "ì" is the constant 10^20; a character with no
# Windows-1252 form is a syntax error; a leading minus is an expression, not an option.
expect_eval(0 " 1.00000002004088E+0020\n" "ì")
expect_eval(1 "sintax error\n-4\n" "2Ω" "-2^2")

# The state carries over: an empty expression shows the previous failure's message.
# (An empty argument does not survive a function's ARGN, so this one is run directly.)
execute_process(COMMAND ${CLI} eval "ln0" "" "4" "" RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 1 OR NOT output STREQUAL "log out of range\nlog out of range\n4\n\n")
  fail("eval with empty expressions: status ${status}, output:\n${output}")
endif()

# Standard input, one expression per line (Windows line ends too), with no EXPR or with "-".
set(input ${WORK_DIR}/eval-input.txt)
file(WRITE ${input} "2+3\r\n1/3\n(-2)^(1/10000000000000000000)\n")
foreach(args "" "-")
  execute_process(COMMAND ${CLI} eval ${args} INPUT_FILE ${input}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output)
  if(NOT status EQUAL 1 OR NOT output STREQUAL "5\n0.3333333433\nInvalid floating point operation\n")
    fail("eval '${args}' from standard input: status ${status}, output:\n${output}")
  endif()
endforeach()
file(WRITE ${input} "7\n")
execute_process(COMMAND ${CLI} eval 1 - 2 INPUT_FILE ${input} RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "1\n7\n2\n")
  fail("eval 1 - 2: status ${status}, output:\n${output}")
endif()

# Usage errors: status 2 and nothing on standard output.
expect_eval(2 "" --bogus "1+1")

finish_checks("quadrivia-cli eval")
