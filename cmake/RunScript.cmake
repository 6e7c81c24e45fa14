# Runs one scripted test (see quovel_script_test): a fresh save folder (and a fresh working folder
# or pack copy where asked), then the game binary on the script, and on each THEN script after it
# ("|"-separated); the test fails with the binary's exit code.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(SCRATCH OR PACK)
  # A run may have left a folder read-only on purpose.
  execute_process(COMMAND chmod -R u+w ${WORKDIR} ERROR_QUIET)
  file(REMOVE_RECURSE ${WORKDIR})
  file(MAKE_DIRECTORY ${WORKDIR})
endif()

# cp rather than file(COPY): file(COPY) skips a file whose timestamp equals the one it replaces.
function(run_in_pack)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "making the pack copy ${WORKDIR} failed at: ${ARGN}")
  endif()
endfunction()
if(PACK)
  run_in_pack(cp -R ${SOURCE}/assets ${SOURCE}/VERSION ${WORKDIR}/)
  if(OVER)
    run_in_pack(cp -R ${OVER}/. ${WORKDIR}/)
  endif()
  if(AFTER_COPY)
    run_in_pack(sh -c "${AFTER_COPY}")
  endif()
endif()

set(flags)
if(HEADLESS)
  set(flags --headless)
endif()
string(REPLACE "|" ";" THEN "${THEN}")
foreach(script ${SCRIPT} ${THEN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${DATA}
    LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp ${QUOVEL} ${flags} --script ${script}
    WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} ended with exit code ${code}")
  endif()
endforeach()
