# The mathematics of `quadrivia-cli explain` on random triples in every language (the trinomial,
# the vertex, the solution sets in each language's interval notation), against what
# explain_maths.py works out by itself in exact arithmetic.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P explain_maths.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)
if(NOT PYTHON)
  return()
endif()
corpus_size(triples 100)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/tests/cli/explain_maths.py ${CLI} ${triples}
                OUTPUT_VARIABLE problems ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "quadrivia-cli explain, against an independent computation:\n${problems}${errors}")
endif()
