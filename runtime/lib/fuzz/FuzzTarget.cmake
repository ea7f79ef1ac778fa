# suite_fuzzer(name LIBS...): a libFuzzer executable built from name.cpp, and a CTest test
# (label fuzz) that runs it for SUITE_FUZZ_SECONDS on its seed corpus corpus/<name>, with
# the dictionary <name>.dict where there is one.
# What the run adds to the corpus, and any crash input, goes to the build folder; the
# seeds in the source tree are only read.
set(SUITE_FUZZ_SECONDS 30 CACHE STRING "How long each fuzz test runs its target")
set(SUITE_FUZZ_RUNNER ${CMAKE_CURRENT_LIST_DIR}/runfuzzer.cmake)

if(NOT TARGET fuzzers)
  add_custom_target(fuzzers)
endif()

function(suite_fuzzer name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${name}.cpp)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_dependencies(fuzzers ${name})

  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND}
                   -DFUZZER=$<TARGET_FILE:${name}>
                   -DSEEDS=${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/${name}.run
                   -DSECONDS=${SUITE_FUZZ_SECONDS}
                   -DDICT=${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict
                   -P ${SUITE_FUZZ_RUNNER})
  math(EXPR limit "${SUITE_FUZZ_SECONDS} + 90")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()
