# Helpers shared by every unit of the suite.

set(SUITE_ROOT ${PROJECT_SOURCE_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Description.cmake)

# The warnings that every target built from the suite's own code is compiled with, linked
# by each of them.
add_library(suite_warnings INTERFACE)
target_compile_options(suite_warnings INTERFACE -Wall -Wextra)

# rsvg-convert draws the icons from the programs' icon.svg: those compiled into each program
# (rt::Application sets them), at the sizes window managers ask for, so that no SVG renderer
# has to load at start; and the installed ones, at the sizes that themes and docks drawing no
# SVG look up.
find_program(SUITE_RSVG_CONVERT rsvg-convert)
if(NOT SUITE_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (librsvg2-bin) is missing: the programs' icons are drawn with it")
endif()
set(SUITE_PROGRAM_ICON_SIZES 16 24 32 48 64)
set(SUITE_INSTALLED_ICON_SIZES 16 22 24 32 48 64 128 256)

# suite_draw_icon(SVG SIZE PNG): the build rule that draws SVG as a SIZE x SIZE pixel PNG.
function(suite_draw_icon svg size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${SUITE_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
                     DEPENDS ${svg} VERBATIM)
endfunction()

# suite_library(name SOURCES... LIBS...): a static library whose headers are included
# from the project root ("runtime/lib/format.h").
function(suite_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${SUITE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE suite_warnings)
endfunction()

# What a sanitizer build's tests run with: leak checking on, leaks of Qt and system
# libraries that the suite cannot free suppressed (each commented in the file).
set(SUITE_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${SUITE_ROOT}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

# suite_test(name SOURCES... LIBS... [XVFB | A11Y_BUS]): a Qt Test executable run by CTest.
# Plain tests run on the offscreen platform (label unit: what `ctest --preset unit` runs);
# XVFB tests open real windows on a virtual X server; A11Y_BUS tests do so on a private
# session bus with the accessibility bus up (both label xvfb). Nothing with SUITE_TESTS OFF.
function(suite_test name)
  if(NOT SUITE_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "XVFB;A11Y_BUS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS} suite_warnings)
  if(ARG_A11Y_BUS)
    add_test(NAME ${name}
             COMMAND ${SUITE_ROOT}/tools/with_xvfb.sh ${SUITE_ROOT}/tools/tests/a11y_bus.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS xvfb)
  elseif(ARG_XVFB)
    add_test(NAME ${name}
             COMMAND ${SUITE_ROOT}/tools/with_xvfb.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" LABELS xvfb)
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS unit)
  endif()
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${SUITE_SANITIZER_ENVIRONMENT} "QT_FATAL_WARNINGS=0")
endfunction()

# suite_form_fonts_test(NAME): NAME's form laid out under common desktop fonts, by the shared
# driver runtime/testing/tst_formfonts.cpp with what NAME/tests/form_fonts.h says of its form.
# Nothing with SUITE_TESTS OFF.
function(suite_form_fonts_test program)
  if(NOT SUITE_TESTS)
    return()
  endif()
  set(rows ${program}/tests/form_fonts.h)
  if(NOT EXISTS ${SUITE_ROOT}/${rows})
    message(FATAL_ERROR "${rows} is missing: it says what the form-font test lays out of ${program}'s form (see runtime/testing/formfonts.h)")
  endif()
  suite_test(tst_formfonts_${program} SOURCES ${SUITE_ROOT}/runtime/testing/tst_formfonts.cpp
             LIBS ${program}_form rt_testing)
  target_compile_definitions(tst_formfonts_${program} PRIVATE FORM_HEADER="${program}/form1.h"
                             FORM_FONTS="${rows}")
endfunction()

# suite_program(name): the executable of a program, from its main.cpp and its form library.
function(suite_program name)
  suite_describe(${name})
  set(PROGRAM ${name})
  configure_file(${SUITE_ROOT}/cmake/version_record.cpp.in ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp @ONLY)
  # The program's icon, compiled in, drawn from the installed one's source.
  set(icon_entries "")
  set(icon_files "")
  foreach(size IN LISTS SUITE_PROGRAM_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/program-icon-${size}.png)
    suite_draw_icon(${CMAKE_CURRENT_SOURCE_DIR}/icon.svg ${size} ${png})
    string(APPEND icon_entries "<file alias=\"program-icon/${size}.png\">${png}</file>")
    list(APPEND icon_files ${png})
  endforeach()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/program_icon.qrc
       "<RCC><qresource prefix=\"/\">${icon_entries}</qresource></RCC>\n")
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/program_icon.qrc PROPERTIES OBJECT_DEPENDS "${icon_files}")
  add_executable(${name} main.cpp ${CMAKE_CURRENT_BINARY_DIR}/version_record.cpp
                 ${CMAKE_CURRENT_BINARY_DIR}/program_icon.qrc ${icon_files})
  # Resource format 1 records no file times, so that two builds of one commit are the same.
  set_target_properties(${name} PROPERTIES AUTORCC ON AUTORCC_OPTIONS "--format-version;1")
  target_link_libraries(${name} PRIVATE ${name}_form suite_warnings)
  # Full RELRO: the relocations are resolved at start-up and their table made read-only.
  target_link_options(${name} PRIVATE -Wl,-z,relro,-z,now)
  # Installed as formsuite-NAME, which cannot clash with another package's command.
  install(PROGRAMS $<TARGET_FILE:${name}> DESTINATION bin RENAME ${SUITE_INSTALLED_PREFIX}${name} COMPONENT programs)
  # Stripped as dh_strip strips programs, with cmake --install --strip.
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${SUITE_INSTALLED_PREFIX}${name}\" COMMAND_ERROR_IS_FATAL ANY)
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
