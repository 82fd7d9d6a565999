# Fails when a shipped file is larger than its limit:
#   cmake -DFILE=<path> -DLIMIT=<bytes> -P check-size.cmake
if(NOT EXISTS "${FILE}")
  message(FATAL_ERROR "check-size: ${FILE}: no such file")
endif()
file(SIZE "${FILE}" size)
# The verdict comes before the path: CMake wraps error text at word breaks, and a long build
# folder must not split the verdict across lines.
if(size GREATER LIMIT)
  message(FATAL_ERROR "check-size: ${size} bytes, more than the limit of ${LIMIT}: ${FILE}")
endif()
message(STATUS "check-size: ${size} bytes, limit ${LIMIT}: ok: ${FILE}")
