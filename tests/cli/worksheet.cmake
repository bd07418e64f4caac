# Black-box check of `quadrivia-cli worksheet`: the same options give the same file byte for byte;
# the page is sound, self-contained, with N exercises, N answers and N plots in the window's
# colours; wrong options write nothing and end with status 2, an output that cannot be written
# with status 3.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P worksheet.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

set(dir ${WORK_DIR}/worksheet)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

foreach(case "easy|it|12" "mixed|en|9" "hard|fr|5" "easy|es|6" "mixed|pt|8" "hard|de|4")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 level)
  list(GET parts 1 lang)
  list(GET parts 2 count)
  set(first ${dir}/${level}-1.html)
  set(again ${dir}/${level}-2.html)
  set(other ${dir}/${level}-other.html)
  run(${CLI} worksheet --count ${count} --seed 5 --lang ${lang} --level ${level} -o ${first})
  if(NOT rc EQUAL 0 OR NOT EXISTS ${first})
    fail("worksheet ${case}: status ${rc}: ${err}")
    continue()
  endif()
  # The options in another order and written with "=" make the same sheet.
  run(${CLI} worksheet -o ${again} --level=${level} --lang=${lang} --seed=5 --count=${count})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${again} RESULT_VARIABLE differ)
  if(NOT rc EQUAL 0 OR NOT differ EQUAL 0)
    fail("worksheet ${case}: the same options gave different files (status ${rc})")
  endif()
  run(${CLI} worksheet --count ${count} --seed 6 --lang ${lang} --level ${level} -o ${other})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${other} RESULT_VARIABLE differ)
  if(differ EQUAL 0)
    fail("worksheet ${case}: seeds 5 and 6 gave the same file")
  endif()
  file(READ ${first} page)
  string(FIND "${page}" "<html lang=\"${lang}\">" has_lang)
  if(has_lang EQUAL -1)
    fail("worksheet ${case}: no <html lang=\"${lang}\">")
  endif()
  check_document("worksheet ${case}" worksheet ${first} ${count})
endforeach()

# Both ends of the count.
foreach(count 1 100)
  run(${CLI} worksheet --count ${count} --lang en -o ${dir}/count-${count}.html)
  if(NOT rc EQUAL 0)
    fail("worksheet --count ${count}: status ${rc}: ${err}")
  else()
    check_document("worksheet --count ${count}" worksheet ${dir}/count-${count}.html ${count})
  endif()
endforeach()

# Wrong options: status 2, a message that names the trouble, and no file at all.
set(target ${dir}/refused.html)
foreach(case "--count;0|1 to 100" "--count;101|1 to 100" "--count;ten|ten" "--count|1 to 100" "|--count N"
        "--count;5;--level;medium|medium" "--count;5;--lang;nl|nl" "--count;5;--seed;-1|-1"
        "--count;5;--seed;18446744073709551616|18446744073709551616" "--count;5;--colour|--colour"
        "--count;5;extra|extra")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} args)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 named)
  run(${CLI} worksheet ${args} -o ${target})
  string(FIND "${err}" "${named}" mentioned)
  if(NOT rc EQUAL 2 OR EXISTS ${target} OR mentioned EQUAL -1)
    fail("worksheet ${args}: status ${rc}, stderr [${err}], file written: ${EXISTS ${target}}")
  endif()
  file(REMOVE ${target})
endforeach()
# The window's words of a Spanish, Portuguese or German sheet come from the language file we
# ship; a program that cannot find it writes nothing.
file(READ ${dir}/easy-1.html page)
foreach(wanted "Ejercicio 6" "Resuelve " "Soluciones" "para x")
  expect_contains("worksheet --lang es" "${page}" "${wanted}")
endforeach()
file(READ ${dir}/hard-1.html page)
expect_contains("worksheet --lang de" "${page}" "Aufgabe 4")
set(alone ${dir}/alone)
file(COPY ${CLI} DESTINATION ${alone}/bin)
get_filename_component(cli_name ${CLI} NAME)
execute_process(COMMAND ${alone}/bin/${cli_name} worksheet --count 3 --lang pt -o ${target}
                WORKING_DIRECTORY ${alone} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 2 OR EXISTS ${target} OR NOT err MATCHES "qdvportugu.*s\\.lng")
  fail("worksheet --lang pt without its file: status ${rc}, stderr [${err}]")
endif()
file(REMOVE ${target})
# A mixed sheet sets no constant ("-4 > 0 and -4 < 0"), whatever its seed.
foreach(seed 1 2 3)
  run(${CLI} worksheet --count 100 --seed ${seed} --lang en --level mixed -o ${dir}/mixed-${seed}.html)
  file(READ ${dir}/mixed-${seed}.html page)
  if(page MATCHES "Solve <span class=\"m\">(−)?[0-9.]+ &gt; 0</span>")
    fail("worksheet --level mixed --seed ${seed}: a constant was set")
  endif()
endforeach()

run(${CLI} worksheet --count 5)
if(NOT rc EQUAL 2 OR err STREQUAL "")
  fail("worksheet without -o: status ${rc}, stderr [${err}]")
endif()
# Unwritable outputs: a missing directory, a directory itself, and a sheet that does not fit
# under a file-size limit of 1 KiB (with the signal it raises ignored, so the program sees the
# error): status 3, the file named, and no temporary file left where the writer makes it, a
# hidden ".NAME.HOST.PID.RANDOM.tmp" beside the target.
find_program(SH NAMES sh)
set(full ${dir}/full.html)
foreach(path ${dir}/no/such/directory/sheet.html ${dir} ${full})
  set(limit "")
  if(path STREQUAL full)
    set(limit ${SH} -c "trap '' XFSZ && ulimit -f 2 && exec \"$0\" \"$@\"")
  endif()
  run(${limit} ${CLI} worksheet --count 3 -o ${path})
  string(FIND "${err}" "Cannot write the file \"${path}\"" said)
  get_filename_component(name ${path} NAME)
  get_filename_component(folder ${path} DIRECTORY)
  file(GLOB leftovers ${folder}/.${name}.*.tmp ${folder}/${name}.part)
  if(NOT rc EQUAL 3 OR said EQUAL -1 OR leftovers OR EXISTS ${full})
    fail("worksheet -o ${path}: status ${rc}, stderr [${err}], left behind [${leftovers}]")
  endif()
endforeach()

# A file of the user's that happens to be named like a temporary file is nobody's business.
file(WRITE ${dir}/mine.html.part "the user's own notes")
run(${CLI} worksheet --count 2 -o ${dir}/mine.html)
file(READ ${dir}/mine.html.part notes)
if(NOT rc EQUAL 0 OR NOT notes STREQUAL "the user's own notes")
  fail("worksheet -o mine.html: status ${rc}, mine.html.part now begins [${notes}]")
endif()

# Sheets for a class. Without options each exercise carries a QR code of the build's page
# address opened on that exercise; --qr off leaves them out.
# (A ";" would split CMake's lists of matches, so the entities lose theirs first.)
run(${CLI} worksheet --count 6 --seed 31 --lang fr -o ${dir}/codes.html)
file(READ ${dir}/codes.html page)
string(REPLACE ";" "," page "${page}")
string(REGEX MATCHALL "<a class=\"qr\" href=\"https://example\\.org/quadrivia/\\?a=[-0-9.]+&amp,b=[-0-9.]+&amp,c=[-0-9.]+&amp,lang=fr\"><svg " codes "${page}")
list(LENGTH codes found)
if(NOT rc EQUAL 0 OR NOT found EQUAL 6)
  fail("worksheet with codes: status ${rc}, ${found} codes of the page address instead of 6")
endif()
check_document("worksheet with codes" worksheet ${dir}/codes.html 6)
run(${CLI} worksheet --count 6 --seed 31 --lang fr --qr off -o ${dir}/no-codes.html)
file(READ ${dir}/no-codes.html page)
string(FIND "${page}" "class=\"qr\"" has_code)
if(NOT rc EQUAL 0 OR NOT has_code EQUAL -1)
  fail("worksheet --qr off: status ${rc}, a code is still there")
endif()
run(${CLI} worksheet --count 2 --lang en --page-address https://maths.school.example/q/?class=3B -o ${dir}/school.html)
file(READ ${dir}/school.html page)
string(FIND "${page}" "href=\"https://maths.school.example/q/?class=3B&amp;a=" has_school)
if(NOT rc EQUAL 0 OR has_school EQUAL -1)
  fail("worksheet --page-address: status ${rc}, the school's address is not in the codes")
endif()

# Versions, a title, and the key apart: the sheet holds every version's exercises and no
# answer, the key file every answer with its plot.
foreach(level easy mixed hard)
  run(${CLI} worksheet --count 5 --seed 8 --level ${level} --lang it --versions 3 "--title=Verifica <3B> & co"
      --key-file ${dir}/key-${level}.html -o ${dir}/versions-${level}.html)
  if(NOT rc EQUAL 0)
    fail("worksheet --versions 3 --level ${level}: status ${rc}: ${err}")
    continue()
  endif()
  check_document("worksheet --versions 3 --level ${level}" worksheet ${dir}/versions-${level}.html 15 0)
  check_document("worksheet --key-file --level ${level}" worksheet ${dir}/key-${level}.html 0 15)
  file(READ ${dir}/versions-${level}.html page)
  foreach(wanted "<title>Verifica &lt;3B&gt; &amp; co</title>" "<p class=\"version\">Versione A</p>"
          "<p class=\"version\">Versione C</p>")
    expect_contains("worksheet --versions 3 --title" "${page}" "${wanted}")
  endforeach()
  # Version A is the sheet of the seed alone.
  run(${CLI} worksheet --count 5 --seed 8 --level ${level} --lang it --qr off -o ${dir}/single-${level}.html)
  file(READ ${dir}/single-${level}.html single)
  string(REPLACE ";" "," single "${single}")
  string(REPLACE ";" "," page "${page}")
  string(REGEX MATCHALL "Risolvi <span class=\"m\">[^<]*" single_exercises "${single}")
  string(REGEX MATCHALL "Risolvi <span class=\"m\">[^<]*" version_exercises "${page}")
  list(SUBLIST version_exercises 0 5 first_version)
  if(NOT first_version STREQUAL single_exercises)
    fail("worksheet --versions 3 --level ${level}: version A is not the seed's sheet")
  endif()
endforeach()
run(${CLI} worksheet --count 4 --key off --lang en -o ${dir}/no-key.html)
check_document("worksheet --key off" worksheet ${dir}/no-key.html 4 0)

# Wrong class options: status 2, the trouble named, nothing written.
foreach(case "--versions;0|1 to 10" "--versions;11|1 to 10" "--key;maybe|on or off" "--qr;yes|on or off"
        "--page-address;javascript:alert(1)|--page-address" "--page-address;https://e.org/#x|--page-address"
        "--page-address;https://e.org/\"x|--page-address" "--title=|--title" "--key;off;--key-file;${dir}/k.html|choose one"
        "--key-file;${target}|another file")
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} args)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${case}" ${after} -1 named)
  run(${CLI} worksheet --count 3 ${args} -o ${target})
  string(FIND "${err}" "${named}" mentioned)
  if(NOT rc EQUAL 2 OR EXISTS ${target} OR EXISTS ${dir}/k.html OR mentioned EQUAL -1)
    fail("worksheet ${args}: status ${rc}, stderr [${err}]")
  endif()
  file(REMOVE ${target})
endforeach()
run(${CLI} worksheet --count 3 --title "a\tb" -o ${target})
if(NOT rc EQUAL 2 OR EXISTS ${target})
  fail("worksheet --title with a tab: status ${rc}")
endif()

run(${CLI} worksheet --help)
string(FIND "${out}" "--count N" usage)
if(NOT rc EQUAL 0 OR usage EQUAL -1)
  fail("worksheet --help: status ${rc}, output [${out}]")
endif()

finish_checks("quadrivia-cli worksheet")
