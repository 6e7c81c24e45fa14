# Runs one scripted test (see quovel_script_test): a fresh save folder, then the game binary on
# the script; the test fails with the binary's exit code.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
if(SCRATCH)
  file(REMOVE_RECURSE ${WORKDIR})
  file(MAKE_DIRECTORY ${WORKDIR})
endif()
set(flags)
if(HEADLESS)
  set(flags --headless)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${DATA}
  LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp ${QUOVEL} ${flags} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR} RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with exit code ${code}")
endif()
