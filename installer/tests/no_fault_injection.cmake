# cmake -DBINARY=<file> -P no_fault_injection.cmake: fails when the binary carries the test twin's
# fault injection, which only installer_with_faults may hold.
file(STRINGS "${BINARY}" found REGEX "TESSALINE_FAULT")
if(found)
  message(FATAL_ERROR "${BINARY} holds fault injection: ${found}")
endif()
message(STATUS "${BINARY} holds no fault injection")
