#include "task_queue.h"

#include <windows.h>

#include <cstring>

#include "find_handle.h"
#include "task_name.h"

namespace taskqueue {
namespace {

bool IsFolder(const WIN32_FIND_DATAA& entry) { return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool SortsBefore(const char* name, std::size_t length, const std::string& best) {
  return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name, static_cast<int>(length), best.c_str(),
                        static_cast<int>(best.size())) == CSTR_LESS_THAN;
}

}  // namespace

bool CurrentTaskExists(const std::string& folder) {
  const std::string path = folder + "\\" + kCurrentTaskName;
  WIN32_FIND_DATAA entry;
  const FindHandle search = FindFirst(path.c_str(), entry);
  return search.Valid() && !IsFolder(entry);
}

std::optional<std::string> FirstWaitingTask(const std::string& folder) {
  const std::string pattern = folder + "\\" + kTaskPattern;
  WIN32_FIND_DATAA entry;
  const FindHandle search = FindFirst(pattern.c_str(), entry);
  if (!search.Valid()) return std::nullopt;
  // Only the first is wanted: a running minimum instead of a sort.
  std::optional<std::string> best;
  do {
    if (IsFolder(entry)) continue;  // a renamed folder would block the queue for good
    const std::size_t length = std::strlen(entry.cFileName);
    if (!IsTaskName(entry.cFileName, length)) continue;
    if (!best || SortsBefore(entry.cFileName, length, *best)) best.emplace(entry.cFileName, length);
  } while (FindNextFileA(search.Get(), &entry));
  return best;
}

void PromoteTask(const std::string& folder, const std::string& task) {
  MoveFileA((folder + "\\" + task).c_str(), (folder + "\\" + kCurrentTaskName).c_str());
}

}  // namespace taskqueue
