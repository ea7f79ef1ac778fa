# Runs one libFuzzer target for SECONDS on a working corpus in WORK, seeded from SEEDS
# (and with the dictionary DICT where that file exists):
# libFuzzer writes what it finds into the first corpus folder only, so the seed folder
# stays untouched. Fails on any crash, leak, sanitizer report or hang. The seed is fixed, so
# that a run of the suite mutates the same way each time and its verdict does not depend on
# luck; longer runs by hand explore further (a target's header says how).
foreach(variable IN ITEMS FUZZER SEEDS WORK SECONDS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "runfuzzer.cmake needs -D${variable}=...")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK}/corpus)
set(dictionary)
if(DEFINED DICT AND EXISTS ${DICT})
  set(dictionary -dict=${DICT})
endif()
execute_process(
  COMMAND ${FUZZER}
          -seed=1
          -max_total_time=${SECONDS}
          -timeout=10
          -rss_limit_mb=2048
          -print_final_stats=1
          -artifact_prefix=${WORK}/
          ${dictionary}
          ${WORK}/corpus ${SEEDS}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} failed (${result}); the input that failed is in ${WORK}")
endif()
