# `quadrivia-cli explain --format json` on random triples and exactly zero discriminants in every
# language, against what explain_json.py works out by itself in exact arithmetic.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P explain_json.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)
if(NOT PYTHON)
  return()
endif()
corpus_size(triples 150)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tests/cli/explain_json.py ${CLI} ${triples}
                OUTPUT_VARIABLE problems ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quadrivia-cli explain --format json, against an independent computation:\n${problems}${errors}")
endif()
