# tessaline_check_pe(<test name> <target> [MACHINE i386|x86-64] [DLL]
#                    [EXPORTS Name[:popped bytes]...] [ALLOW_IMPORTS Dll...])
# Registers a ctest entry that checks the built binary with objdump (no Wine needed): file
# format, DLL flag, exact undecorated exports and the bytes each one pops, and that only
# system DLLs are imported.
include_guard(GLOBAL)

set(TESSALINE_CHECK_PE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check-pe.sh CACHE INTERNAL "")
find_program(TESSALINE_BASH bash REQUIRED)

function(tessaline_check_pe name target)
  cmake_parse_arguments(PARSE_ARGV 2 CHECK "DLL" "MACHINE" "EXPORTS;ALLOW_IMPORTS")
  if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "tessaline_check_pe: no objdump for this toolchain")
  endif()
  set(options --objdump ${CMAKE_OBJDUMP})
  if(CHECK_MACHINE)
    list(APPEND options --machine ${CHECK_MACHINE})
  endif()
  if(CHECK_DLL)
    list(APPEND options --dll)
  endif()
  foreach(export IN LISTS CHECK_EXPORTS)
    list(APPEND options --export ${export})
  endforeach()
  foreach(dll IN LISTS CHECK_ALLOW_IMPORTS)
    list(APPEND options --allow-import ${dll})
  endforeach()
  add_test(NAME ${name} COMMAND ${TESSALINE_BASH} ${TESSALINE_CHECK_PE_SCRIPT} ${options} $<TARGET_FILE:${target}>)
endfunction()

# tessaline_check_size(<test name> <target> <limit in bytes>)
# Registers a ctest entry that fails when the built file is larger than the limit.
set(TESSALINE_CHECK_SIZE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check-size.cmake CACHE INTERNAL "")

function(tessaline_check_size name target limit)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DFILE=$<TARGET_FILE:${target}> -DLIMIT=${limit} -P ${TESSALINE_CHECK_SIZE_SCRIPT})
endfunction()

# tessaline_check_runtime_size(<test name> <target> <limit in bytes>)
# Registers a ctest entry that fails when the C++ runtime's part of a binary that
# tessaline_lean_binary links on i686 is larger than the limit; it prints the binary's bytes by
# origin either way (bytes-by-part.sh).
set(TESSALINE_BYTES_BY_PART_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/bytes-by-part.sh CACHE INTERNAL "")

function(tessaline_check_runtime_size name target limit)
  add_test(NAME ${name}
           COMMAND ${TESSALINE_BASH} ${TESSALINE_BYTES_BY_PART_SCRIPT} --runtime-limit ${limit}
                   ${CMAKE_OBJDUMP} $<TARGET_FILE:${target}>
                   ${CMAKE_CURRENT_BINARY_DIR}/$<TARGET_FILE_NAME:${target}>.map
                   ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir)
endfunction()
