#include "task_queue.h"

#include <cwchar>

#include "find_handle.h"
#include "task_name.h"

namespace taskqueue {
namespace {

bool IsFolder(const WIN32_FIND_DATAW& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

// The order has always been CompareStringA's, which converts both names to UTF-16 and compares
// those: names the ANSI code page can hold keep their order.
bool SortsBefore(const wchar_t* name, std::size_t length, const wchar_t* best) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name, static_cast<int>(length), best, -1) ==
         CSTR_LESS_THAN;
}

}  // namespace

Outcome CurrentTaskExists(const WideText& folder) {
  WideText path;
  if (!JoinPath(folder, kCurrentTaskName, path)) return Outcome::Failed;
  // Looked up by name rather than listed: under Wine a name that is missing costs a case-blind
  // scan of the folder either way, and the listing call's scan is about four times dearer.
  const DWORD attributes = GetFileAttributesW(path.Get());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? Outcome::Yes
                                                                                                : Outcome::No;
}

Outcome FirstWaitingTask(const WideText& folder, wchar_t (&first)[MAX_PATH]) {
  WideText pattern;
  if (!JoinPath(folder, kTaskPattern, pattern)) return Outcome::Failed;
  WIN32_FIND_DATAW entry;
  const FindHandle search = FindFirst(pattern.Get(), entry);
  if (!search.Valid()) return Outcome::No;
  // Only the first is wanted: a running minimum instead of a sort. A listed name always fits.
  bool found = false;
  do {
    if (IsFolder(entry)) continue;  // a renamed folder would block the queue for good
    const std::size_t length = std::wcslen(entry.cFileName);
    if (!IsTaskName(entry.cFileName, length)) continue;
    if (!found || SortsBefore(entry.cFileName, length, first)) {
      std::wmemcpy(first, entry.cFileName, length + 1);
      found = true;
    }
  } while (FindNextFileW(search.Get(), &entry));
  return found ? Outcome::Yes : Outcome::No;
}

bool PromoteTask(const WideText& folder, const wchar_t* task) {
  WideText from;
  WideText to;
  if (!JoinPath(folder, task, from) || !JoinPath(folder, kCurrentTaskName, to)) return false;
  MoveFileW(from.Get(), to.Get());
  return true;
}

}  // namespace taskqueue
