# Black-box check of `quadrivia-cli explain`: the worked solution agrees with `solve` on a table
# of cases and on random triples, in every language and format; Markdown and HTML are sound;
# wrong arguments are refused.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P explain.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

# The words of a line (runs of blanks between them), with ";" hidden so the list stays exact.
function(words_of line result)
  string(REPLACE ";" "<semicolon>" line "${line}")
  string(REGEX MATCHALL "[^ ]+" words "${line}")
  set(${result} "${words}" PARENT_SCOPE)
endfunction()

# The worked solution ends with the window's two solution lines in the program's words: the same
# words in the same order, one blank between them and none at either end.
function(expect_program_lines label text greater less)
  string(REGEX MATCH "\n    ([^\n]*)\n    ([^\n]*)\n$" tail "${text}")
  if(NOT tail)
    fail("${label}: the text does not end with two program lines:\n${text}")
    return()
  endif()
  set(quoted_greater "${CMAKE_MATCH_1}")
  set(quoted_less "${CMAKE_MATCH_2}")
  foreach(which greater less)
    words_of("${${which}}" window_words)
    words_of("${quoted_${which}}" quoted_words)
    if(NOT window_words STREQUAL quoted_words OR NOT quoted_${which} MATCHES "^[^ ]+( [^ ]+)*$")
      fail("${label}: the program line [${quoted_${which}}] does not quote the window's [${${which}}]")
    endif()
  endforeach()
endfunction()

# Runs solve and explain for A B C in one language and checks that explain states the
# discriminant and both solution lines exactly as solve prints them.
function(check_agrees a b c lang)
  set(label "explain ${a} ${b} ${c} --lang ${lang}")
  run(${CLI} solve ${a} ${b} ${c} --lang ${lang})
  if(NOT rc EQUAL 0)
    fail("solve ${a} ${b} ${c}: status ${rc}: ${err}")
    return()
  endif()
  # The lines hold ";", CMake's list separator: hide it while splitting.
  string(REPLACE ";" "<semicolon>" safe "${out}")
  string(REPLACE "\n" ";" solve_lines "${safe}")
  list(GET solve_lines 2 discriminant)
  list(GET solve_lines 3 greater)
  list(GET solve_lines 4 less)
  string(REPLACE "<semicolon>" ";" greater "${greater}")
  string(REPLACE "<semicolon>" ";" less "${less}")
  run(${CLI} explain ${a} ${b} ${c} --lang ${lang})
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    fail("${label}: status ${rc}, stderr [${err}]")
    return()
  endif()
  if(NOT discriminant STREQUAL "")
    string(REGEX REPLACE "^  D = (.*)  $" "\\1" d "${discriminant}")
    expect_contains("${label}" "${out}" "= ${d}.\n")
  else()
    string(FIND "${out}" "Δ" delta)
    if(NOT delta EQUAL -1)
      fail("${label}: a discriminant where solve shows none:\n${out}")
    endif()
  endif()
  if(NOT greater STREQUAL "")
    expect_program_lines("${label}" "${out}" "${greater}" "${less}")
  endif()
endfunction()

# A table that covers every case: two roots, a double root, none (each with a > 0 and a < 0),
# first degree both ways, constants, zero roots, roots whose texts fill all nine characters,
# and a discriminant that single precision leaves a hair off zero.
foreach(case "1 -2 -3" "-1 2 0" "1 -2 1" "-1 2 -1" "0.5 2 3" "-1 0 -1" "1 0 0" "-0.5 0 0" "0 2 0" "0 -2 3"
        "0 0 3" "0 0 -3" "0 0 0" "-0.01 -6 6" "0.01 6 -0.01" "0.01 -6 -6" "-6 -4.8 -0.96" "0.32 0.17 -0.05")
  string(REPLACE " " ";" abc "${case}")
  foreach(lang it en fr)
    check_agrees(${abc} ${lang})
  endforeach()
endforeach()

# Many random triples, now and then with a zero coefficient. The seed keeps the run repeatable.
string(RANDOM LENGTH 1 ALPHABET 0 RANDOM_SEED 1517 ignored)
set(languages it en fr)
set(all_languages it en fr es pt de)
corpus_size(random_triples 40)
foreach(i RANGE 1 ${random_triples})
  random_coefficient(a)
  random_coefficient(b)
  random_coefficient(c)
  math(EXPR l "${i} % 3")
  list(GET languages ${l} lang)
  check_agrees(${a} ${b} ${c} ${lang})
endforeach()

# The start values in the three languages: the substitution and the words of each.
run(${CLI} explain 1 -2 -3 --lang it)
expect_contains("it" "${out}" "Δ = b² − 4ac = (-2)² − 4 · 1 · (-3) = 16.0000.")
expect_contains("it" "${out}" "x₁ = -1.0000 e x₂ = 3.0000")
expect_contains("it" "${out}" "ax² + bx + c > 0 per x < -1.0000 ; x > 3.0000")
run(${CLI} explain 1 -2 -3 --lang en)
expect_contains("en" "${out}" "x₁ = -1.0000 and x₂ = 3.0000")
expect_contains("en" "${out}" "V = (−b / (2a), −Δ / (4a)) = (1.0000, -4.0000)")
run(${CLI} explain 1 -2 -3 --lang fr)
expect_contains("fr" "${out}" "x₁ = -1.0000 et x₂ = 3.0000")
expect_contains("fr" "${out}" "ax² + bx + c < 0 pour -1.0000 < x < 3.0000")
# The window shows no solution lines for a constant, so nothing is quoted as its words there.
foreach(lang it en fr es pt de)
  run(${CLI} explain 0 0 -4 --lang ${lang})
  string(REGEX MATCH "\n    [^\n]*\n$" quoted "${out}")
  if(NOT rc EQUAL 0 OR quoted OR out MATCHES "toujour|jamais|sempre|nunca|immer|nie\n|Avec les mots|In the program")
    fail("constant ${lang}: status ${rc}, program words quoted:\n${out}")
  endif()
endforeach()
# Without --lang the locale decides, as for solve.
run(${CMAKE_COMMAND} -E env LANG=it_IT.UTF-8 ${CLI} explain 1 -2 -3)
expect_contains("LANG=it" "${out}" "Soluzione svolta")

# Spanish, Portuguese and German: their own sentences and interval notation, and the window's
# words quoted from the language file we ship, found beside the build-tree program.
foreach(case
    "1 -2 -3|es|Solución paso a paso|    ax² + bx + c > 0 para x < -1.0000 ; x > 3.0000\n|x ∈ (-1.0000, 3.0000)"
    "-1 2 3|pt|Nas palavras do programa:|    ax² + bx + c < 0 para x < -1.0000 ; x > 3.0000\n|x ∈ (−∞, -1.0000) ∪ (3.0000, +∞)"
    "1 -2 -3|de|Ausführliche Lösung|    ax² + bx + c > 0 für x < -1.0000 ; x > 3.0000\n|x ∈ ]-1.0000; 3.0000["
    "1 0 1|de|Die Parabel|    ax² + bx + c > 0 immer\n    ax² + bx + c < 0 nie\n|x ∈ ℝ"
    "0 2 -3|es|recta creciente|    bx + c < 0 para x < 1.5000\n|x ∈ (1.5000, +∞)")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 abc)
  list(GET parts 1 lang)
  string(REPLACE " " ";" abc "${abc}")
  run(${CLI} explain ${abc} --lang ${lang})
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    fail("explain ${abc} --lang ${lang}: status ${rc}, stderr [${err}]")
    continue()
  endif()
  foreach(k 2 3 4)
    list(GET parts ${k} wanted)
    expect_contains("explain ${abc} --lang ${lang}" "${out}" "${wanted}")
  endforeach()
  run(${CLI} explain ${abc} --lang ${lang} --format html)
  expect_contains("html ${lang}" "${out}" "<html lang=\"${lang}\">")
  file(WRITE ${WORK_DIR}/explain-${lang}.html "${out}")
  check_document("explain ${abc} --lang ${lang} --format html" html ${WORK_DIR}/explain-${lang}.html)
endforeach()

# The language file is found as the program's start-up finds it: a school's own file in the
# working folder wins over the one shipped with the program...
set(school ${WORK_DIR}/school)
file(REMOVE_RECURSE ${school})
file(MAKE_DIRECTORY ${school})
file(READ ${SOURCE_DIR}/lang/qdvdeutsch.lng german)
string(REPLACE "105immer" "105stets" german "${german}")
file(WRITE ${school}/qdvdeutsch.lng "${german}")
execute_process(COMMAND ${CLI} explain 1 0 1 --lang de WORKING_DIRECTORY ${school}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
expect_contains("school's own file" "${out}" "    ax² + bx + c > 0 stets\n")
# ...and one there that is no language file is refused, not passed over for the shipped one.
file(WRITE ${school}/qdvdeutsch.lng "only one line\n")
execute_process(COMMAND ${CLI} explain 1 0 1 --lang de WORKING_DIRECTORY ${school}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "qdvdeutsch.lng.*1 lines instead of 118")
  fail("a broken school file: status ${rc}, stdout [${out}], stderr [${err}]")
endif()
# A program with no data folder beside it, run where no language file lies, says which file it
# lacks and prints nothing, rather than quote English words in a Spanish document.
set(alone ${WORK_DIR}/alone)
file(REMOVE_RECURSE ${alone})
file(COPY ${CLI} DESTINATION ${alone}/bin)
get_filename_component(cli_name ${CLI} NAME)
foreach(lang es pt de)
  execute_process(COMMAND ${alone}/bin/${cli_name} explain 1 -2 -3 --lang ${lang} WORKING_DIRECTORY ${alone}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "qdv.*\\.lng.*working folder")
    fail("explain --lang ${lang} without its file: status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()
# The built-in languages need no file.
execute_process(COMMAND ${alone}/bin/${cli_name} explain 1 -2 -3 --lang it WORKING_DIRECTORY ${alone}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("explain --lang it from a lone program: status ${rc}, stderr [${err}]")
endif()
# A Spanish locale keeps the English it always had: only --lang asks for a language file.
run(${CMAKE_COMMAND} -E env LANG=es_ES.UTF-8 ${CLI} explain 1 -2 -3)
expect_contains("LANG=es" "${out}" "Worked solution")

# Markdown and HTML hold the same solution lines and are sound documents.
foreach(case "1 -2 -3|it" "-1 2 -1|en" "0.5 2 3|fr" "0 -2 3|en" "0 0 0|it" "-0.01 -6 6|fr")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 abc)
  list(GET parts 1 lang)
  string(REPLACE " " ";" abc "${abc}")
  foreach(format markdown html)
    run(${CLI} explain ${abc} --lang ${lang} --format ${format})
    if(NOT rc EQUAL 0)
      fail("explain ${abc} --format ${format}: status ${rc}: ${err}")
      continue()
    endif()
    if(format STREQUAL "html")
      expect_contains("html ${abc}" "${out}" "<html lang=\"${lang}\">")
    endif()
    file(WRITE ${WORK_DIR}/explain.${format} "${out}")
    check_document("explain ${abc} --format ${format}" ${format} ${WORK_DIR}/explain.${format})
  endforeach()
endforeach()

# --relations strict is the default document byte for byte; --relations all adds >= 0 and <= 0,
# in sound Markdown and HTML too.
foreach(i RANGE 1 6)
  random_coefficient(a)
  random_coefficient(b)
  random_coefficient(c)
  math(EXPR l "${i} % 6")
  list(GET all_languages ${l} lang)
  foreach(format text markdown html)
    run(${CLI} explain ${a} ${b} ${c} --lang ${lang} --format ${format})
    set(default "${out}")
    run(${CLI} explain ${a} ${b} ${c} --lang ${lang} --format ${format} --relations strict)
    if(NOT out STREQUAL default)
      fail("explain ${a} ${b} ${c} --lang ${lang} --format ${format}: --relations strict changes the document")
    endif()
    run(${CLI} explain ${a} ${b} ${c} --lang ${lang} --format ${format} --relations=all)
    if(NOT rc EQUAL 0 OR out STREQUAL default OR NOT out MATCHES "≥" OR NOT out MATCHES "≤")
      fail("explain ${a} ${b} ${c} --lang ${lang} --relations all: status ${rc}, no ≥ 0 and ≤ 0:\n${out}")
    endif()
    if(NOT format STREQUAL "text")
      file(WRITE ${WORK_DIR}/explain-all.${format} "${out}")
      check_document("explain ${a} ${b} ${c} --relations all --format ${format}" ${format}
                     ${WORK_DIR}/explain-all.${format})
    endif()
  endforeach()
endforeach()

# Wrong arguments: status 2, nothing on standard output, a message on standard error.
foreach(args "1;-2;-3;--format;pdf" "1;-2;-3;--format" "1;-2;-3;--lang;nl" "1;-2;-3;--lang;DE" "1;-2" "1;7;-3"
        "1;-2;-3;4"
        "1;-2;-3;--colour" "1;-2;-3;--relations" "1;-2;-3;--relations;>=" "1;-2;-3;--relations;ALL"
        "1;-2;-3;--format;JSON")
  run(${CLI} explain ${args})
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR err STREQUAL "")
    fail("explain ${args}: status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()

finish_checks("quadrivia-cli explain")
