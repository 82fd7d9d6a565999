# Fails when a shipped file is larger than its limit:
#   cmake -DFILE=<path> -DLIMIT=<bytes> -P check-size.cmake
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "check-size: ${FILE}: no such file")
endif()
file(SIZE "${FILE}" size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "check-size: ${FILE}: ${size} bytes, more than the limit of ${LIMIT}")
endif()
message(STATUS "check-size: ${FILE}: ${size} bytes, limit ${LIMIT}: ok")
