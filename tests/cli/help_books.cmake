# Checks the help books we ship (the three built into the program and those of the three
# language files in lang/) the way the help viewer reads them, so that a slip in a
# book fails the build's tests instead of showing a "damaged help file" message to a student.
#
# Run with: cmake -DSOURCE_DIR=<repo> -P help_books.cmake
#
# Every book must be UTF-8 without NUL bytes, open with "#book Title", hold topics 4, 101, 102,
# 103 and 301 exactly once (no topic twice), give every topic a title, index entries right
# after its "#topic" line and some text, and use no directive other than #book, #topic and
# #index. The evaluator's messages are quoted byte for byte, as the calculator shows them.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "help_books.cmake: pass -DSOURCE_DIR=<repository>")
endif()

set(books Quadrivia.hlp Quadriway.hlp Quadrivoie.hlp Cuadrivía.hlp Quadrívio.hlp Quadriweg.hlp)
set(required_topics 4 101 102 103 301)
set(evaluator_messages "sintax error" "arcsin or arccos out of range" "out of range" "log out of range"
                       "division by 0" "overflow")

# Valid UTF-8, one byte per "hh " token: ASCII, then the two-, three- and four-byte forms without
# overlong encodings, surrogates or code points above U+10FFFF.
set(cont "[89ab][0-9a-f] ")
set(utf8_sequence
    "[0-7][0-9a-f] "
    "|(c[2-9a-f]|d[0-9a-f]) ${cont}"
    "|e0 [ab][0-9a-f] ${cont}"
    "|(e[1-9a-c]|e[ef]) ${cont}${cont}"
    "|ed [89][0-9a-f] ${cont}"
    "|f0 [9ab][0-9a-f] ${cont}${cont}"
    "|f[1-3] ${cont}${cont}${cont}"
    "|f4 8[0-9a-f] ${cont}${cont}")
string(JOIN "" utf8_sequence ${utf8_sequence})

set(failures "")
set(reference_order "")

foreach(book ${books})
  set(path "${SOURCE_DIR}/resources/help/${book}")
  if(NOT EXISTS "${path}")
    string(APPEND failures "\n  ${book}: missing (${path})")
    continue()
  endif()

  # Encoding, checked on the bytes themselves.
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  if(bytes MATCHES "(^| )00 ")
    string(APPEND failures "\n  ${book}: holds a NUL byte")
    continue()
  endif()
  string(REGEX REPLACE "${utf8_sequence}" "" left_over "${bytes}")
  if(NOT left_over STREQUAL "")
    string(SUBSTRING "${left_over}" 0 24 sample)
    string(APPEND failures "\n  ${book}: not valid UTF-8 (first bad bytes: ${sample})")
    continue()
  endif()

  file(READ "${path}" text)
  # A byte-order mark is allowed and skipped, as the viewer does.
  if(hex MATCHES "^efbbbf")
    string(SUBSTRING "${text}" 3 -1 text)
  endif()
  # Work on "\n"-terminated lines, whatever the line ends.
  string(REPLACE "\r\n" "\n" text "${text}")
  set(text "\n${text}\n")

  if(NOT text MATCHES "^\n#book [^\n]*[^ \t\n]")
    string(APPEND failures "\n  ${book}: the first line is not \"#book\" and a title")
  endif()
  if(NOT text MATCHES "^\n#book [^\n]*\n[ \t\n]*#topic ")
    string(APPEND failures "\n  ${book}: text before the first \"#topic\" line")
  endif()

  # Lines starting with "#" must be directives the viewer knows; "#book" only on the first line.
  string(REGEX REPLACE "^\n#book [^\n]*" "" body "${text}")
  string(REGEX REPLACE "\n#(topic|index) [^\n]*" "" stray "${body}")
  string(REGEX MATCH "\n#[^\n]*" stray_line "${stray}")
  if(stray_line)
    string(STRIP "${stray_line}" stray_line)
    string(APPEND failures "\n  ${book}: unknown or misplaced directive line \"${stray_line}\"")
  endif()

  # Topic numbers: each required one exactly once, and none twice.
  string(REGEX MATCHALL "\n#topic [^\n]*" topic_lines "${body}")
  set(numbers "")
  foreach(line ${topic_lines})
    if(line MATCHES "^\n#topic ([1-9][0-9]*) +[^ \t\n]")
      list(APPEND numbers ${CMAKE_MATCH_1})
    else()
      string(STRIP "${line}" line)
      string(APPEND failures "\n  ${book}: bad topic line \"${line}\" (number from 1 on and a title)")
    endif()
  endforeach()
  foreach(n ${required_topics})
    set(hits ${numbers})
    list(FILTER hits INCLUDE REGEX "^${n}$")
    list(LENGTH hits count)
    if(NOT count EQUAL 1)
      string(APPEND failures "\n  ${book}: topic ${n} appears ${count} times, expected once")
    endif()
  endforeach()
  set(distinct ${numbers})
  list(REMOVE_DUPLICATES distinct)
  list(LENGTH numbers topic_count)
  list(LENGTH distinct distinct_count)
  if(NOT topic_count EQUAL distinct_count)
    string(APPEND failures "\n  ${book}: a topic number is used twice (${numbers})")
  endif()

  # Every topic: "#index" lines with at least one keyword right after its "#topic" line, then text.
  foreach(n ${distinct})
    if(NOT body MATCHES "\n#topic ${n} [^\n]*\n#index [^\n]*[^ \t\n;]")
      string(APPEND failures "\n  ${book}: topic ${n} has no index entries right after its \"#topic\" line")
    endif()
    if(NOT body MATCHES "\n#topic ${n} [^\n]*(\n#index [^\n]*)*[ \t\n]*\n[^#\n]")
      string(APPEND failures "\n  ${book}: topic ${n} has no text")
    endif()
  endforeach()

  # The books tell the same story in the same order.
  if(reference_order STREQUAL "")
    set(reference_order "${numbers}")
    set(reference_book ${book})
  elseif(NOT numbers STREQUAL reference_order)
    string(APPEND failures "\n  ${book}: topics in the order ${numbers}, ${reference_book} has ${reference_order}")
  endif()

  foreach(m ${evaluator_messages})
    string(FIND "${body}" "\n- ${m}" at)
    if(at EQUAL -1)
      string(APPEND failures "\n  ${book}: the error message \"${m}\" is not listed word for word")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "help books:${failures}")
endif()
list(LENGTH books book_count)
message(STATUS "help books: ${book_count} books read, topics ${reference_order} in each")
