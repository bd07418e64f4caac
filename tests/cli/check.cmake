# Black-box check of `quadrivia-cli check`: verdicts, hints and exit statuses on a table of
# answers in each language; the worked solution's own sets and wordings, from `explain` in all
# six languages on random triples, are right answers, and the window's lines from `solve` too;
# wrong arguments are refused.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

# Runs check on one answer; out, err and rc as run() leaves them. The answer is passed whole
# even when it holds ";", which a list of arguments would split.
function(check_run abc relation answer lang)
  string(REPLACE " " ";" abc "${abc}")
  execute_process(COMMAND ${CLI} check ${abc} --relation "${relation}" --answer "${answer}" --lang ${lang}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

# Runs check and compares its status and its whole standard output.
function(expect_check label status expected abc relation answer lang)
  check_run("${abc}" "${relation}" "${answer}" ${lang})
  if(NOT rc EQUAL status OR NOT out STREQUAL expected OR NOT err STREQUAL "")
    fail("${label}: status ${rc} (wanted ${status}), stderr [${err}], output [${out}], wanted [${expected}]")
  endif()
endfunction()

# One row a case: label | coefficients | relation | answer | language | status | output.
foreach(row
    "right en|1 -1 -6|>|x < -2 or x > 3|en|0|Right.\n"
    "right it|1 -1 -6|>|x < -2 o x > 3|it|0|Giusto.\n"
    "right fr|1 -1 -6|>=|]−∞ ; −2] ∪ [3 ; +∞[|fr|0|Juste.\n"
    "right es|1 -1 -6|<|-2 < x < 3|es|0|Correcto.\n"
    "right pt|1 -1 -6|<=|[-2, 3]|pt|0|Certo.\n"
    "right de|1 -1 -6|>|x < -2 oder x > 3|de|0|Richtig.\n"
    "surd|1 -3 1|<|(3 - √5)/2 < x < (3 + sqrt(5))/2|en|0|Right.\n"
    "comma coefficient|0,5 0 -1|>|x < -sqrt2 ∨ x > √2|en|0|Right.\n"
    "double root|1 -4 4|>|x ≠ 2|en|0|Right.\n"
    "no roots|1 0 1|<|no solution|en|0|Right.\n"
    "swapped en|1 -1 -6|>|-2 < x < 3|en|1|Not right.\nThe sides are swapped: on this set the trinomial has the opposite sign to the one asked for.\n"
    "root it|1 -1 -6|>|x < -2 o x > 4|it|1|Non è giusto.\n4 non è una radice dell'equazione associata: controlla le radici.\n"
    "included fr|1 -1 -6|>|]−∞ ; −2] ∪ ]3 ; +∞[|fr|1|Ce n'est pas juste.\nx = −2 doit être exclu : le trinôme y vaut zéro et l'inégalité est stricte.\n"
    "excluded es|1 -1 -6|<=|(-2, 3]|es|1|No es correcto.\nx = -2 es una solución: allí el trinomio vale cero y la desigualdad admite la igualdad.\n"
    "missing pt|1 -1 -6|>|x < -2|pt|1|Não está certo.\nFalta uma parte das soluções: alguns x que satisfazem a inequação não estão no seu conjunto.\n"
    "empty de|1 0 1|>|keine Lösung|de|1|Nicht richtig.\nJedes reelle x ist eine Lösung, nicht keines: Der Term wechselt nie das Vorzeichen.\n"
    "whole en|1 -1 -6|>|R|en|1|Not right.\nNot every x is a solution.\n"
    "reversed en|1 -1 -6|<|(3, -2)|en|1|Not right.\nThe ends are in the wrong order: write the smaller number first.\n"
    "unreadable en|1 -1 -6|>|x < -2 or x > 3 foo|en|2|I cannot read the answer.\nReading stopped at character 17: “foo”.\n"
    "unreadable it end|1 -1 -6|>|x < -2 o|it|2|Non riesco a leggere la risposta.\nLa risposta finisce troppo presto (carattere 9): manca qualcosa alla fine.\n"
    "empty answer de|1 -1 -6|>||de|2|Ich kann die Antwort nicht lesen.\nDie Antwort ist leer: Schreib die Lösungsmenge, zum Beispiel x < 1 oder x > 2, oder ]1; 2[.\n"
    )
  # ";" and square brackets mean something to CMake's lists: kept out of them while splitting.
  string(REPLACE ";" "<semicolon>" row "${row}")
  string(REPLACE "[" "<open>" row "${row}")
  string(REPLACE "]" "<close>" row "${row}")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 label)
  list(GET fields 1 abc)
  list(GET fields 2 relation)
  list(GET fields 3 answer)
  list(GET fields 4 lang)
  list(GET fields 5 status)
  list(GET fields 6 expected)
  foreach(field answer expected)
    string(REPLACE "<semicolon>" ";" ${field} "${${field}}")
    string(REPLACE "<open>" "[" ${field} "${${field}}")
    string(REPLACE "<close>" "]" ${field} "${${field}}")
  endforeach()
  expect_check("${label}" ${status} "${expected}" "${abc}" "${relation}" "${answer}" ${lang})
endforeach()

# Options in any order, and written NAME=VALUE; an answer that starts with a minus sign is
# still the answer, not an option.
run(${CLI} check --lang=en --relation=< --answer=-2<x<3 1 -1 -6)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Right.\n")
  fail("options first: status ${rc}, output [${out}], stderr [${err}]")
endif()
expect_check("answer like an option" 0 "Right.\n" "1 -1 -6" < "-2 < x < 3" en)
# Without --lang the locale decides, as for solve.
run(${CMAKE_COMMAND} -E env LANG=fr_FR.UTF-8 ${CLI} check 1 -1 -6 --relation > --answer "x < -2 ou x > 3")
if(NOT rc EQUAL 0 OR NOT out STREQUAL "Juste.\n")
  fail("LANG=fr: status ${rc}, output [${out}]")
endif()

# Usage errors: status 2, nothing on standard output, the reason on standard error.
foreach(case
    "1 -1 -6 --answer x<1|--relation is missing"
    "1 -1 -6 --relation >|--answer is missing"
    "1 -1 -6 --relation => --answer x<1|unknown relation '=>'"
    "1 -1 -6 --relation|--relation needs a relation"
    "1 -1 --relation > --answer x<1|"
    "1 -1 6.001 --relation > --answer x<1|"
    "1 -1 -6 --relation > --answer x<1 --lang xx|unknown language 'xx'"
    "1 -1 -6 --relation > --answer x<1 --bogus|")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 arguments)
  list(GET fields 1 reason)
  separate_arguments(arguments UNIX_COMMAND "${arguments}")
  run(${CLI} check ${arguments})
  string(FIND "${err}" "${reason}" at)
  if(NOT rc EQUAL 2 OR NOT out STREQUAL "" OR at EQUAL -1 OR NOT err MATCHES "^quadrivia-cli check: ")
    fail("check ${case}: status ${rc}, stdout [${out}], stderr [${err}]")
  endif()
endforeach()

run(${CLI} check --help)
expect_contains("--help" "${out}" "Exit status: 0 when the answer is right, 1 when it is wrong, 2 when it cannot be read")

# The worked solution's own words and sets, in every language, for random triples: each of the
# four solution paragraphs of `explain --relations all` (>, ≥, <, ≤) ends with the set (after
# "x ∈", or ∅) and says the inequality's solutions in words after "per", "for", ... Both,
# checked with the paragraph's relation, are right. And the window's own lines from `solve`, after its word, are right answers too.
string(RANDOM LENGTH 1 ALPHABET 0 RANDOM_SEED 3407 ignored)

function(check_right label a b c relation answer lang)
  check_run("${a} ${b} ${c}" ${relation} "${answer}" ${lang})
  if(NOT rc EQUAL 0)
    fail("${label} ${a} ${b} ${c} ${relation} [${answer}] --lang ${lang}: status ${rc}: ${out}${err}")
  endif()
endfunction()

set(languages it en fr es pt de)
set(that_is "cioè|that is|c'est-à-dire|es decir|ou seja|also")
corpus_size(random_triples 24)
set(compared 0)
foreach(i RANGE 1 ${random_triples})
  random_coefficient(a)
  random_coefficient(b)
  random_coefficient(c)
  math(EXPR l "${i} % 6")
  list(GET languages ${l} lang)
  run(${CLI} explain ${a} ${b} ${c} --lang ${lang} --relations all)
  # Paragraphs of one line each, ";" and square brackets kept out of CMake's lists.
  string(REPLACE ";" "<semicolon>" text "${out}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n\n" ";" paragraphs "${text}")
  set(relations > >= < <=)
  set(k 0)
  foreach(paragraph IN LISTS paragraphs)
    string(REPLACE "\n" " " paragraph "${paragraph}")
    string(REPLACE "<semicolon>" ";" paragraph "${paragraph}")
    string(REPLACE "<open>" "[" paragraph "${paragraph}")
    string(REPLACE "<close>" "]" paragraph "${paragraph}")
    set(set_text "")
    if(paragraph MATCHES "x ∈ (.*)\\.$")
      set(set_text "${CMAKE_MATCH_1}")
    elseif(paragraph MATCHES " ∅\\.$")
      set(set_text "∅")
    else()
      continue()
    endif()
    if(k GREATER 3)
      fail("explain ${a} ${b} ${c} --lang ${lang}: more than four solution paragraphs")
      break()
    endif()
    list(GET relations ${k} relation)
    math(EXPR k "${k} + 1")
    check_right("explain's set" ${a} ${b} ${c} ${relation} "${set_text}" ${lang})
    if(paragraph MATCHES " (per|for|pour|para|für) ([^:]*)(, (${that_is})|:)")
      check_right("explain's words" ${a} ${b} ${c} ${relation} "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}" ${lang})
      math(EXPR compared "${compared} + 1")
    endif()
    math(EXPR compared "${compared} + 1")
  endforeach()
  # The constant case has no solution lines in the window.
  run(${CLI} solve ${a} ${b} ${c} --lang en)
  string(REPLACE ";" "<semicolon>" safe "${out}")
  string(REPLACE "\n" ";" solve_lines "${safe}")
  foreach(which 3 4)
    list(GET solve_lines ${which} line)
    string(REPLACE "<semicolon>" ";" line "${line}")
    if(line MATCHES "0 +((for|always|never).*[^ ]) *$")
      list(GET relations 0 relation)
      if(which EQUAL 4)
        set(relation <)
      endif()
      check_right("solve's line" ${a} ${b} ${c} ${relation} "${CMAKE_MATCH_1}" en)
      math(EXPR compared "${compared} + 1")
    endif()
  endforeach()
endforeach()
message(STATUS "answers from explain and solve checked: ${compared}")

finish_checks("quadrivia-cli check")
