# cmake -DSOURCE=DIR -DSCREENSHOTS=PROGRAM:NAME,... -P screenshots.cmake: fails, naming each,
# when a screenshot that a program's description names (PROGRAM_SCREENSHOTS) is not in
# DIR/docs/screenshots, where its AppStream metadata links it.
string(REPLACE "," ";" screenshots "${SCREENSHOTS}")
set(missing "")
foreach(entry IN LISTS screenshots)
  string(REPLACE ":" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 shot)
  if(NOT EXISTS ${SOURCE}/docs/screenshots/${shot}.png)
    string(APPEND missing "\n  docs/screenshots/${shot}.png, named in ${program}/program.cmake: "
                          "./run ${program} saves the window as build/default/screenshots/${program}.png")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "Screenshots that the programs' AppStream metadata links are missing; "
                      "take each and copy it into docs/screenshots:${missing}")
endif()
