#include "task_queue.h"

#include <windows.h>

#include <cwchar>

#include "find_handle.h"
#include "task_name.h"

namespace taskqueue {
namespace {

bool IsFolder(const WIN32_FIND_DATAW& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// The order has always been CompareStringA's, which converts both names to UTF-16 and compares
// those: names the ANSI code page can hold keep their order.
bool SortsBefore(const wchar_t* name, std::size_t length, const std::wstring& best) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name, static_cast<int>(length), best.c_str(),
                        static_cast<int>(best.size())) == CSTR_LESS_THAN;
}

}  // namespace

bool CurrentTaskExists(const std::wstring& folder) {
  // Looked up by name rather than listed: under Wine a name that is missing costs a case-blind
  // scan of the folder either way, and the listing call's scan is about four times dearer.
  const DWORD attributes = GetFileAttributesW((folder + L"\\" + kCurrentTaskName).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<std::wstring> FirstWaitingTask(const std::wstring& folder) {
  const std::wstring pattern = folder + L"\\" + kTaskPattern;
  WIN32_FIND_DATAW entry;
  const FindHandle search = FindFirst(pattern.c_str(), entry);
  if (!search.Valid()) return std::nullopt;
  // Only the first is wanted: a running minimum instead of a sort.
  std::optional<std::wstring> best;
  do {
    if (IsFolder(entry)) continue;  // a renamed folder would block the queue for good
    const std::size_t length = std::wcslen(entry.cFileName);
    if (!IsTaskName(entry.cFileName, length)) continue;
    if (!best || SortsBefore(entry.cFileName, length, *best)) best.emplace(entry.cFileName, length);
  } while (FindNextFileW(search.Get(), &entry));
  return best;
}

void PromoteTask(const std::wstring& folder, const std::wstring& task) {
  MoveFileW((folder + L"\\" + task).c_str(), (folder + L"\\" + kCurrentTaskName).c_str());
}

}  // namespace taskqueue
