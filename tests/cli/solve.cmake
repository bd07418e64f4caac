# Black-box check of `quadrivia-cli solve`: the texts byte for byte, the errors, the JSON form.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P solve.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

function(expect_texts label expected)
  if(NOT rc EQUAL 0)
    fail("${label}: exit status ${rc}, stderr: ${err}")
  elseif(NOT out STREQUAL expected)
    fail("${label}: got\n[${out}]\nexpected\n[${expected}]")
  endif()
endfunction()

# The start values in Italian, exactly as the window shows them (blanks at both ends kept).
set(start_value_a "  a = 1.0000  ")
set(start_equation "y = 1.00 x² -2.00 x -3.00")
set(start_discriminant "  D = 16.0000  ")
set(start_greater "  ax² + bx + c > 0    per    x < -1.0000 ;  x > 3.0000  ")
set(start_less "  ax² + bx + c < 0    per      -1.0000 <  x  < 3.0000  ")
set(start_it "${start_value_a}\n${start_equation}\n${start_discriminant}\n${start_greater}\n${start_less}\n")
run(${CLI} solve 1 -2 -3 --lang it)
expect_texts("solve 1 -2 -3 --lang it" "${start_it}")

# Options anywhere, the comma as decimal point, a sign on a positive number.
run(${CLI} solve --lang it +1,00 -2 -3.000)
expect_texts("solve --lang it +1,00 -2 -3.000" "${start_it}")

# Empty texts are empty lines: a = 0 leaves the discriminant line empty.
set(linear_en "  a = 0.0000  \ny = -2.00 x  +3.00\n\n")
string(APPEND linear_en "  bx + c > 0       for     x < 1.5000  \n  bx + c < 0       for     x > 1.5000  \n")
run(${CLI} solve 0 -2 3 --lang en)
expect_texts("solve 0 -2 3 --lang en" "${linear_en}")

run(${CLI} solve 0 0 3 --lang=fr)
expect_texts("solve 0 0 3 --lang=fr" "  a = 0.0000  \n\n\n\n\n")

# Without --lang the locale decides, LC_ALL over LC_MESSAGES over LANG.
set(french_line "  ax² + bx + c > 0    pour    x < -1.0000 ;  x > 3.0000  ")
set(english_line "  ax² + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  ")
set(italian_line "  ax² + bx + c > 0    per    x < -1.0000 ;  x > 3.0000  ")
foreach(case "LANG=fr_FR.UTF-8|${french_line}" "LANG=it_CH|${italian_line}" "LANG=de_DE.UTF-8|${english_line}"
        "LANG=C|${english_line}" "LC_ALL=fr_CA.UTF-8;LANG=it_IT.UTF-8|${french_line}"
        "LC_MESSAGES=it_IT.UTF-8;LANG=fr_FR.UTF-8|${italian_line}" "|${english_line}")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} env)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 expected_line)
  run(${CMAKE_COMMAND} -E env ${env} ${CLI} solve 1 -2 -3)
  string(FIND "${out}" "${expected_line}\n" at)
  if(NOT rc EQUAL 0 OR at EQUAL -1)
    fail("locale '${env}': expected the line [${expected_line}], got (status ${rc})\n[${out}]")
  endif()
endforeach()

# Wrong arguments: status 2, nothing on standard output, the bad argument named on standard error.
foreach(case "0.055|0.055" "7|7" "-6.01|-6.01" "abc|abc" "1e2|1e2" "1.2.3|1.2.3" "|coefficients")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} bad)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 named)
  if(bad STREQUAL "")
    run(${CLI} solve 1 -2)
  else()
    run(${CLI} solve 1 ${bad} -3)
  endif()
  string(FIND "${err}" "${named}" mentioned)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR mentioned EQUAL -1)
    fail("bad argument '${bad}': status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()
foreach(args "1;-2;-3;--lang;de" "1;-2;-3;--lang" "1;-2;-3;4" "1;-2;-3;--colour")
  run(${CLI} solve ${args})
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "")
    fail("arguments '${args}': status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()

# --json: one object whose five keys hold the same texts.
run(${CLI} solve 1 -2 -3 --lang it --json)
if(NOT rc EQUAL 0)
  fail("--json: exit status ${rc}: ${err}")
else()
  string(JSON type ERROR_VARIABLE json_error TYPE "${out}")
  if(json_error OR NOT type STREQUAL "OBJECT")
    fail("--json: not a JSON object (${json_error}): ${out}")
  else()
    string(JSON keys LENGTH "${out}")
    if(NOT keys EQUAL 5)
      fail("--json: ${keys} keys instead of 5: ${out}")
    endif()
    foreach(key value_a equation discriminant greater less)
      string(JSON value ERROR_VARIABLE json_error GET "${out}" ${key})
      if(json_error OR NOT value STREQUAL start_${key})
        fail("--json key ${key}: [${value}] instead of [${start_${key}}] ${json_error}")
      endif()
    endforeach()
  endif()
endif()

# --help says how to call it and succeeds.
run(${CLI} solve --help)
string(FIND "${out}" "--lang it|en|fr" usage)
string(FIND "${out}" "value_a" keys_named)
if(NOT rc EQUAL 0 OR usage EQUAL -1 OR keys_named EQUAL -1)
  fail("--help: status ${rc}, output [${out}]")
endif()

finish_checks("quadrivia-cli solve")
