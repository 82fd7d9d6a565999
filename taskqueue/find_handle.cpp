#include "find_handle.h"

namespace taskqueue {

FindHandle FindFirst(const char* pattern, WIN32_FIND_DATAA& entry) {
  HANDLE handle = FindFirstFileExA(pattern, FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_PARAMETER) {
    handle = FindFirstFileExA(pattern, FindExInfoStandard, &entry, FindExSearchNameMatch, nullptr, 0);
  }
  return FindHandle(handle);
}

}  // namespace taskqueue
