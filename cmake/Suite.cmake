# Helpers shared by every unit of the suite.

set(SUITE_ROOT ${PROJECT_SOURCE_DIR})

# suite_library(name SOURCES... LIBS...): a static library whose headers are included
# from the project root ("runtime/lib/format.h").
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${SUITE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# What a sanitizer build's tests run with: leak checking on, leaks of Qt and system
# libraries that the suite cannot free suppressed (each commented in the file).
set(SUITE_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${SUITE_ROOT}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

# suite_test(name SOURCES... LIBS... [XVFB]): a Qt Test executable run by CTest.
# Plain tests run on the offscreen platform; XVFB tests open real windows on a virtual
# X server.
function(suite_test name)
  cmake_parse_arguments(ARG "XVFB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  if(ARG_XVFB)
    add_test(NAME ${name}
             COMMAND ${SUITE_ROOT}/tools/with_xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS xvfb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${SUITE_SANITIZER_ENVIRONMENT} "QT_FATAL_WARNINGS=0")
endfunction()

# suite_program(name): the executable of a program, from its main.cpp and its form library.
function(suite_program name)
  set(PROGRAM ${name})
  configure_file(${SUITE_ROOT}/cmake/version_record.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp @ONLY)
  add_executable(${name} main.cpp ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
