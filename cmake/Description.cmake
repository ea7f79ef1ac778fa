# Each program is described once, in NAME/program.cmake, beside its icon, NAME/icon.svg; the
# desktop entry, the AppStream metadata, the manual pages, the window-icon test and the
# real-window check's table are all made from the description; what the desktop checks do
# with the program is its table NAME/tests/desktop.tsv (see tools/lib.sh). Its fields:
#
#   PROGRAM_NAME_EN, _RU            the name a menu shows ("Depreciation Calculator")
#   PROGRAM_SUMMARY_EN, _RU         one line on what it does, a menu's tooltip
#   PROGRAM_KEYWORDS_EN, _RU        search words, a list ("loan;interest rate")
#   PROGRAM_CATEGORIES              freedesktop menu categories, a list (Office Finance)
#   PROGRAM_DESCRIPTION_EN, _RU     the software centre's description, one string a paragraph
#   PROGRAM_MANUAL_NAME_EN, _RU     the manual's NAME line after "formsuite-NAME \-"
#   PROGRAM_MANUAL_EN, _RU          the manual's description, after the command's name (roff)
#   PROGRAM_SCREENSHOTS             docs/screenshots/*.png names, the first the default
#   PROGRAM_CAPTIONS_EN, _RU        a caption for each screenshot
#   PROGRAM_WINDOW_TITLE            the first window's title
#   PROGRAM_WINDOW_SIZE             WIDTH HEIGHT client|outer, in twips, as the form sets it
#
# Installed names carry the suite's prefix, written here alone: the runtime takes it for the
# window class and the Wayland app id.
set(SUITE_INSTALLED_PREFIX ${PROJECT_NAME}-)

set(SUITE_DESCRIPTION_FIELDS
    NAME_EN NAME_RU SUMMARY_EN SUMMARY_RU KEYWORDS_EN KEYWORDS_RU CATEGORIES
    DESCRIPTION_EN DESCRIPTION_RU MANUAL_NAME_EN MANUAL_NAME_RU MANUAL_EN MANUAL_RU
    SCREENSHOTS CAPTIONS_EN CAPTIONS_RU WINDOW_TITLE WINDOW_SIZE)

# suite_describe(NAME): reads NAME/program.cmake once, checks it and keeps its fields for
# suite_description; a missing description, field or icon stops the configuration by name.
function(suite_describe program)
  get_property(described GLOBAL PROPERTY SUITE_DESCRIBED_${program} SET)
  if(described)
    return()
  endif()
  set(file ${SUITE_ROOT}/${program}/program.cmake)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${program}/program.cmake is missing: every program is described there "
                        "(tools/new-program makes one; see README, Adding a program)")
  endif()
  if(NOT EXISTS ${SUITE_ROOT}/${program}/icon.svg)
    message(FATAL_ERROR "${program}/icon.svg is missing: every program has its icon there")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  foreach(field IN LISTS SUITE_DESCRIPTION_FIELDS)
    unset(PROGRAM_${field})
  endforeach()
  include(${file})
  foreach(field IN LISTS SUITE_DESCRIPTION_FIELDS)
    if("${PROGRAM_${field}}" STREQUAL "")
      message(FATAL_ERROR "${program}/program.cmake does not set PROGRAM_${field} (see cmake/Description.cmake)")
    endif()
  endforeach()
  foreach(language EN RU)
    list(LENGTH PROGRAM_DESCRIPTION_${language} paragraphs_${language})
    list(LENGTH PROGRAM_CAPTIONS_${language} captions_${language})
  endforeach()
  list(LENGTH PROGRAM_SCREENSHOTS screenshots)
  if(NOT paragraphs_EN EQUAL paragraphs_RU)
    message(FATAL_ERROR "${program}/program.cmake: PROGRAM_DESCRIPTION_EN has ${paragraphs_EN} paragraphs, PROGRAM_DESCRIPTION_RU ${paragraphs_RU}")
  endif()
  if(NOT captions_EN EQUAL screenshots OR NOT captions_RU EQUAL screenshots)
    message(FATAL_ERROR "${program}/program.cmake: PROGRAM_CAPTIONS_EN and _RU need one caption for each of the ${screenshots} PROGRAM_SCREENSHOTS")
  endif()
  if(NOT PROGRAM_WINDOW_SIZE MATCHES "^[1-9][0-9]*;[1-9][0-9]*;(client|outer)$")
    message(FATAL_ERROR "${program}/program.cmake: PROGRAM_WINDOW_SIZE is '${PROGRAM_WINDOW_SIZE}', not WIDTH HEIGHT client|outer in twips")
  endif()
  foreach(field IN LISTS SUITE_DESCRIPTION_FIELDS)
    set_property(GLOBAL PROPERTY SUITE_${program}_${field} "${PROGRAM_${field}}")
  endforeach()
  set_property(GLOBAL PROPERTY SUITE_DESCRIBED_${program} TRUE)
endfunction()

# suite_description(NAME FIELD VAR): VAR is FIELD (without PROGRAM_) of NAME's description.
function(suite_description program field var)
  suite_describe(${program})
  get_property(value GLOBAL PROPERTY SUITE_${program}_${field})
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# suite_write_program_table(FILE): the first windows of the programs, for the desktop checks:
# one line a program, its fields separated by tabs: name, window title, width and height in
# twips, client or outer. What the checks do with each program is in its own table,
# NAME/tests/desktop.tsv, which every program has.
function(suite_write_program_table file)
  set(table "# name\twindow title\twidth (twips)\theight (twips)\tclient|outer\n")
  foreach(program IN LISTS SUITE_PROGRAMS)
    if(NOT EXISTS ${SUITE_ROOT}/${program}/tests/desktop.tsv)
      message(FATAL_ERROR "${program}/tests/desktop.tsv is missing: every program says there what the desktop checks "
                          "do with it (tools/new-program writes one; see tools/lib.sh)")
    endif()
    suite_description(${program} WINDOW_TITLE title)
    suite_description(${program} WINDOW_SIZE size)
    set(line "${program}\t${title}")
    foreach(field IN LISTS size)
      string(APPEND line "\t${field}")
    endforeach()
    string(APPEND table "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${table}" @ONLY)
endfunction()
