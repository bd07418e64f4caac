# Black-box check of how every command of quadrivia-cli writes its output: a file whole or not at
# all, through a link of the user's own, and one exit status, 3, whenever the output (a file or
# standard output) cannot be written.
# Run as: cmake -DCLI=<quadrivia-cli> -DSOURCE_DIR=<repo> -DWORK_DIR=<dir> -P output.cmake
include(${CMAKE_CURRENT_LIST_DIR}/cli_check.cmake)

set(dir ${WORK_DIR}/output)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})

set(plot_args plot 1 -2 -3 -o)
set(worksheet_args worksheet --count 4 --seed 3 --lang en -o)

# A disk that fills up: a file-size limit of 1 KiB (the shell's "ulimit -f 2", in 512-byte
# blocks), with the signal it raises ignored so that the program sees the error. The picture and
# the sheet are both larger: the old file stays as it was and nothing is left beside it.
find_program(SH NAMES sh)
foreach(command plot worksheet)
  set(target ${dir}/full-${command})
  file(WRITE ${target} "the previous file, which must survive")
  run(${SH} -c "trap '' XFSZ && ulimit -f 2 && exec \"$0\" \"$@\"" ${CLI} ${${command}_args} ${target})
  file(READ ${target} now)
  file(GLOB leftovers ${dir}/.full-${command}.*)
  string(FIND "${err}" "${target}" named)
  if(NOT rc EQUAL 3 OR NOT now STREQUAL "the previous file, which must survive" OR leftovers OR named EQUAL -1)
    fail("${command} under a file-size limit: status ${rc}, stderr [${err}], file now [${now}], left [${leftovers}]")
  endif()
endforeach()

# Outputs that are no file to write: a folder, a missing folder. Status 3, the file named.
foreach(command plot worksheet)
  foreach(target ${dir} ${dir}/no/such/folder/out)
    run(${CLI} ${${command}_args} ${target})
    string(FIND "${err}" "Cannot write the file \"${target}\": " named)
    if(NOT rc EQUAL 3 OR named EQUAL -1)
      fail("${command} -o ${target}: status ${rc}, stderr [${err}]")
    endif()
  endforeach()
endforeach()

# A link of the user's own is written through, as a shell redirection would, and stays a link.
foreach(command plot worksheet)
  file(WRITE ${dir}/kept-${command} "an older file")
  file(CREATE_LINK kept-${command} ${dir}/link-${command} SYMBOLIC)
  run(${CLI} ${${command}_args} ${dir}/link-${command})
  file(READ ${dir}/kept-${command} now LIMIT 40)
  if(NOT rc EQUAL 0 OR NOT IS_SYMLINK ${dir}/link-${command} OR now STREQUAL "an older file")
    fail("${command} through a link: status ${rc}, stderr [${err}]")
  endif()
endforeach()

# A folder link planted by another user in a folder others may write, on the way to the user's
# own folder (shared/sub -> ../mine): not followed, named in the message, the user's file kept
# and nothing made beside it; the same link made the user's own is followed. Relative and
# absolute paths. Planting as another user (uid 65534) needs root.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
if(uid STREQUAL "0")
  foreach(mode 0777 1777)
    set(room ${dir}/planted-${mode})
    file(MAKE_DIRECTORY ${room}/mine ${room}/shared)
    file(CREATE_LINK ../mine ${room}/shared/sub SYMBOLIC)
    execute_process(COMMAND chown -h 65534:65534 ${room}/shared/sub ${room}/shared)
    execute_process(COMMAND chmod ${mode} ${room}/shared)
    foreach(command plot worksheet)
      foreach(folder shared/sub ${room}/shared/sub)
        file(WRITE ${room}/mine/${command}.out "the user's own file")
        execute_process(COMMAND ${CLI} ${${command}_args} ${folder}/${command}.out WORKING_DIRECTORY ${room}
                        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
        file(READ ${room}/mine/${command}.out now)
        file(GLOB made ${room}/mine/.${command}.*)
        string(FIND "${err}" "Cannot write the file \"${folder}/${command}.out\": it leads through the symbolic link \"${folder}\" that belongs to another user" named)
        if(NOT rc EQUAL 3 OR NOT now STREQUAL "the user's own file" OR named EQUAL -1 OR made)
          fail("${command} -o ${folder}/${command}.out in a ${mode} folder: status ${rc}, stderr [${err}], file now [${now}], beside it [${made}]")
        endif()
      endforeach()
    endforeach()
    execute_process(COMMAND chown -h 0:0 ${room}/shared/sub)
    foreach(command plot worksheet)
      run(${CLI} ${${command}_args} ${room}/shared/sub/${command}.out)
      file(READ ${room}/mine/${command}.out now LIMIT 40)
      if(NOT rc EQUAL 0 OR now STREQUAL "the user's own file")
        fail("${command} through the user's own folder link in a ${mode} folder: status ${rc}, stderr [${err}]")
      endif()
    endforeach()
  endforeach()
else()
  message(STATUS "not root: a folder link planted by another user (which needs chown) is not checked")
endif()

# Standard output that cannot be written: every command that prints says so, with status 3.
if(EXISTS /dev/full)
  foreach(case "solve;1;-2;-3" "solve;1;-2;-3;--json" "eval;2+3;1/0" "explain;1;-2;-3;--format;html")
    execute_process(COMMAND ${CLI} ${case} OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE rc)
    string(FIND "${err}" "cannot write the standard output" said)
    if(NOT rc EQUAL 3 OR said EQUAL -1)
      fail("${case} > /dev/full: status ${rc}, stderr [${err}]")
    endif()
  endforeach()
else()
  message(STATUS "no /dev/full here: a standard output that cannot be written is not checked")
endif()

finish_checks("quadrivia-cli output")
