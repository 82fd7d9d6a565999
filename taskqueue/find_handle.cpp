/*
 * Starts a folder search, retrying once with the older level and flags, and hands the result,
 * valid or not, to an owning handle.
 */
#include "find_handle.h"

namespace taskqueue {

FindHandle FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW& entry) {
  HANDLE handle = FindFirstFileExW(pattern, FindExInfoBasic, &entry, FindExSearchNameMatch, nullptr,
                                   FIND_FIRST_EX_LARGE_FETCH);
  if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_PARAMETER) {
    handle = FindFirstFileExW(pattern, FindExInfoStandard, &entry, FindExSearchNameMatch, nullptr, 0);
  }
  return FindHandle(handle);
}

}  // namespace taskqueue
