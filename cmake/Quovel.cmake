# Our libraries register classes for reflection from static initialisers, so they are always
# linked whole: a registration in an otherwise unreferenced object file must not be dropped.
function(quovel_whole out)
  set(libs)
  foreach(lib ${ARGN})
    if(lib MATCHES "^quovel_")
      list(APPEND libs "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND libs ${lib})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# quovel_library(<name> SOURCES ... DEPS ...): a static library of the project.
function(quovel_library name)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  quovel_whole(deps ${L_DEPS})
  target_link_libraries(${name} PUBLIC ${deps})
endfunction()

# quovel_link(<target> libs...): links an executable against project and system libraries.
function(quovel_link target)
  quovel_whole(libs ${ARGN})
  target_link_libraries(${target} PRIVATE ${libs})
endfunction()

find_package(GTest REQUIRED)
include(GoogleTest)

# quovel_test(NAME <name> LABEL <unit|game|render> SOURCES ... LIBS ... [WORKDIR dir])
# One executable per group of cases; every case becomes its own ctest entry.
function(quovel_test)
  cmake_parse_arguments(T "" "NAME;LABEL;WORKDIR" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  quovel_link(${T_NAME} ${T_LIBS} GTest::gtest GTest::gtest_main)
  if(NOT T_WORKDIR)
    set(T_WORKDIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${T_WORKDIR}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# quovel_fuzzer(NAME <name> SOURCES ... LIBS ... CORPUS dir)
# Built only with QUOVEL_FUZZ; the smoke test runs it for a few seconds over its seed corpus, without the
# log lines the game's readers print.
function(quovel_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT QUOVEL_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  quovel_link(${F_NAME} ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-corpus)
  add_test(NAME ${F_NAME}-smoke
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            sh -c "mkdir -p '${work}' && '$<TARGET_FILE:${F_NAME}>' -max_total_time=5 -timeout=5 -rss_limit_mb=2048 -close_fd_mask=1 '${work}' '${F_CORPUS}'")
  set_tests_properties(${F_NAME}-smoke PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()

# quovel_script_test(<script> [WORKDIR dir] [SCRATCH] [WINDOW] [PACK] [OVER fixture]
#                    [AFTER_COPY shell-command] [THEN script] [NAME name])
# One scripted run of the game binary as the ctest entry "game.<script name>": quovel --script
# <script>, headless unless WINDOW (then labelled render, for xvfb-run), with a save folder of its
# own emptied before each run. It runs in WORKDIR (default: the repository root, over the default
# content pack), or with SCRATCH in an empty folder of the build tree, for runs that write files.
# With PACK it runs in a fresh copy of the default pack made in the build tree before each run,
# for runs that rewrite the pack's files; OVER lays a fixture's files over the copy, AFTER_COPY
# runs a shell command in the copy (to take away or break files); either implies PACK. THEN runs
# a second script after the first over the same save folder, as a restart. NAME registers the
# run as "game.<name>", for one script run over several fixtures.
function(quovel_script_test script)
  cmake_parse_arguments(S "SCRATCH;WINDOW;PACK" "WORKDIR;OVER;AFTER_COPY;THEN;NAME" "" ${ARGN})
  get_filename_component(stem ${script} NAME_WE)
  if(S_NAME)
    set(stem ${S_NAME})
  endif()
  get_filename_component(file ${script} ABSOLUTE)
  set(workdir ${CMAKE_SOURCE_DIR})
  if(S_WORKDIR)
    set(workdir ${S_WORKDIR})
  endif()
  if(S_SCRATCH)
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${stem}-work)
  endif()
  if(S_OVER OR S_AFTER_COPY)
    set(S_PACK ON)
  endif()
  if(S_PACK)
    set(workdir ${CMAKE_CURRENT_BINARY_DIR}/${stem}-pack)
  endif()
  set(then)
  if(S_THEN)
    get_filename_component(then ${S_THEN} ABSOLUTE)
  endif()
  set(label game)
  set(headless ON)
  if(S_WINDOW)
    set(label render)
    set(headless OFF)
  endif()
  add_test(NAME game.${stem}
    COMMAND ${CMAKE_COMMAND} -DQUOVEL=$<TARGET_FILE:quovel> -DSCRIPT=${file} -DTHEN=${then}
            -DWORKDIR=${workdir} -DSCRATCH=${S_SCRATCH} -DPACK=${S_PACK} -DOVER=${S_OVER}
            "-DAFTER_COPY=${S_AFTER_COPY}" -DSOURCE=${CMAKE_SOURCE_DIR} -DHEADLESS=${headless}
            -DDATA=${CMAKE_CURRENT_BINARY_DIR}/${stem}-data -P ${CMAKE_SOURCE_DIR}/cmake/RunScript.cmake)
  set_tests_properties(game.${stem} PROPERTIES LABELS ${label})
endfunction()
