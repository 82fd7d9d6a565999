# cmake/RoomFloors.cmake on small trees written here, one per case:
#   cmake -DSCRIPT=<RoomFloors.cmake> -DWORK=<scratch folder> -P room_floors_test.cmake
# Each case is a file, its text and the message the check must give; an empty message: it passes.

cmake_minimum_required(VERSION 3.25)

set(cases
  "files/reads_the_run.h" "#pragma once\n#include \"core/terminal_layout.h\"\n#include \"run/installation.h\"\n"
    "installer/files/reads_the_run.h:3: files includes run \\(\"run/installation.h\"\\), a room above it"
  "terminals/through_dots.cpp" "#include \"../run/run_changes.h\"\n"
    "terminals/through_dots.cpp:1: terminals includes run \\(\"../run/run_changes.h\"\\), a room above it"
  "run/tests/asks_a_front_end.cpp" "#include <string>\n\n#include \"command_line/run_log.h\"\n"
    "run/tests/asks_a_front_end.cpp:3: run includes command_line .*, a room above it"
  "programs_entry/splits_words.cpp" "#include \"command_line/command_line_args.h\"\n"
    "programs_entry/splits_words.cpp:1: programs_entry includes command_line .*, a room above it"
  "terminals/opens_the_form.cpp" "#include \"MainFormUnit.h\"\n"
    "terminals/opens_the_form.cpp:1: terminals includes wizard .*, a room above it"
  "toolkit/knows_files.cpp" "#include \"files/file_kinds.h\"\n"
    "toolkit/knows_files.cpp:1: toolkit includes files .*, a room beside it"
  "run/goes_down.cpp" "#include \"run_changes.h\"\n#include \"terminals/chart_checks.h\"\n#include \"../core/messages.h\"\n#include \"win32/long_path.h\"\n"
    ""
  "MainFormUnit.cpp" "#include \"MainFormUnit.h\"\n#include \"command_line/run_log.h\"\n#include \"resources/control_ids.h\"\n"
    "")

set(failures 0)
while(cases)
  list(POP_FRONT cases file text expected)
  set(tree "${WORK}/installer")
  file(REMOVE_RECURSE "${tree}")
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE "${tree}/${file}" "${text}")
  file(WRITE "${tree}/MainFormUnit.h" "#pragma once\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${tree} -P "${SCRIPT}"
                  RESULT_VARIABLE result ERROR_VARIABLE said OUTPUT_QUIET)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${file} was refused:\n${said}")
      math(EXPR failures "${failures} + 1")
    endif()
  elseif(result EQUAL 0 OR NOT said MATCHES "${expected}")
    message(SEND_ERROR "${file}: expected a failure saying \"${expected}\", got ${result}:\n${said}")
    math(EXPR failures "${failures} + 1")
  endif()
endwhile()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) failed")
endif()
