# Black-box check of `quadrivia-cli describe`: the plot told in words names every number of the
# window's solution lines (as `solve` prints them, read as a person says them), in every language
# on random triples; wrong arguments are refused with nothing on standard output.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P describe.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

# "-1.0000" is said "−1", "1.5000" "1.5".
function(spoken number result)
  string(REGEX REPLACE "0+$" "" number "${number}")
  string(REGEX REPLACE "\\.$" "" number "${number}")
  if(number STREQUAL "-0" OR number STREQUAL "")
    set(number "0")
  endif()
  string(REGEX REPLACE "^-" "−" number "${number}")
  set(${result} "${number}" PARENT_SCOPE)
endfunction()

function(check_names_the_roots a b c lang)
  run(${CLI} solve ${a} ${b} ${c} --lang en)
  string(REPLACE ";" "<semicolon>" safe "${out}")
  string(REPLACE "\n" ";" lines "${safe}")
  list(GET lines 3 greater)
  list(GET lines 4 less)
  run(${CLI} describe ${a} ${b} ${c} --lang ${lang})
  set(label "describe ${a} ${b} ${c} --lang ${lang}")
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "" OR NOT out MATCHES "^[^\n]+\\.\n$")
    fail("${label}: status ${rc}, stderr [${err}], output [${out}]")
    return()
  endif()
  # The numbers of the solution lines are the roots: each one is in the words.
  string(REGEX MATCHALL "-?[0-9]+\\.[0-9]+" numbers "${greater} ${less}")
  foreach(number ${numbers})
    spoken(${number} said)
    expect_contains("${label}" "${out}" "${said}")
  endforeach()
  if(out MATCHES "[{}]|-[0-9]")
    fail("${label}: a gap unfilled or a hyphen for a minus: ${out}")
  endif()
endfunction()

string(RANDOM LENGTH 1 ALPHABET 0 RANDOM_SEED 3303 ignored)
set(languages it en fr es pt de)
corpus_size(random_triples 36)
foreach(i RANGE 1 ${random_triples})
  random_coefficient(a)
  random_coefficient(b)
  random_coefficient(c)
  math(EXPR l "${i} % 6")
  list(GET languages ${l} lang)
  check_names_the_roots(${a} ${b} ${c} ${lang})
endforeach()

# Without --lang the locale decides, as for solve.
run(${CMAKE_COMMAND} -E env LANG=it_IT.UTF-8 ${CLI} describe 0 0 -2)
expect_contains("LANG=it" "${out}" "giallo")
run(${CLI} describe 0 0 -2)
expect_contains("no locale" "${out}" "yellow")

foreach(args "1 2" "1 2 3 4" "1 2 x" "7 0 0" "1 2 3 --lang xx" "1 2 3 --lang" "1 2 3 --bogus")
  separate_arguments(list UNIX_COMMAND "${args}")
  run(${CLI} describe ${list})
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "^quadrivia-cli describe: ")
    fail("describe ${args}: status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()

finish_checks("quadrivia-cli describe")
