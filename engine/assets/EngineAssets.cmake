# The engine's embedded assets: files from Debian packages turned into sources at build time.
set(QUOVEL_DEJAVU_SANS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
if(NOT EXISTS ${QUOVEL_DEJAVU_SANS})
  message(FATAL_ERROR "${QUOVEL_DEJAVU_SANS} is missing: install fonts-dejavu-core (scripts/bootstrap.sh)")
endif()

function(quovel_embed target input id symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${out} -DID=${id} -DSYMBOL=${symbol}
            -P ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake
    DEPENDS ${input} ${CMAKE_CURRENT_LIST_DIR}/EmbedFile.cmake
    COMMENT "Embedding ${id}")
  target_sources(${target} PRIVATE ${out})
endfunction()

quovel_embed(quovel_engine ${QUOVEL_DEJAVU_SANS} "fonts/DejaVuSans.ttf" dejavu_sans)
