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
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS xvfb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "ASAN_OPTIONS=detect_leaks=0" "QT_FATAL_WARNINGS=0")
endfunction()

# suite_program(name): the executable of a program, from its main.cpp and its form library.
function(suite_program name)
  set(PROGRAM ${name})
  configure_file(${SUITE_ROOT}/cmake/version_record.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp @ONLY)
  add_executable(${name} main.cpp ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp)
  target_link_libraries(${name} PRIVATE ${name}_form)
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  # Full RELRO: the relocations are resolved at start-up and their table made read-only.
  target_link_options(${name} PRIVATE -Wl,-z,relro,-z,now)
  # Installed as formsuite-NAME, which cannot clash with another package's command.
  install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION bin RENAME formsuite-${name} COMPONENT programs)
  # Stripped as dh_strip strips programs, with --strip or under cpack.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/formsuite-${name}\" COMMAND_ERROR_IS_FATAL ANY)
  endif()" COMPONENT programs)
endfunction()

# suite_install_needs_built(TARGET...): installing stops before it puts any file in place when
# one of the targets is not built, and names the command that builds what is installed.
function(suite_install_needs_built)
  foreach(target IN LISTS ARGN)
    install(CODE "if(NOT EXISTS \"$<TARGET_FILE:${target}>\")
    message(FATAL_ERROR \"${target} is not built; build what is installed first: cmake --build ${PROJECT_BINARY_DIR} --target programs --parallel $(nproc)\")
  endif()" COMPONENT programs)
  endforeach()
endfunction()
