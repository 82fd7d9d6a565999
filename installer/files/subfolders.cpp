/*
 * Walks a folder's entries, keeps the names of those that are folders, and returns them together
 * with the walk's error code.
 */
#include "subfolders.h"

#include "core/paths.h"
#include "win32/find_enumeration.h"

namespace installer {

Subfolders ListSubfolders(const std::wstring& folder) {
  Subfolders found;
  win32::FindEnumeration entries(PathIn(folder, L"*"));
  for (; entries.Current(); entries.Next()) {
    if (entries.IsFolder()) found.names.emplace_back(entries.Current()->cFileName);
  }
  found.error = entries.Error();
  return found;
}

}  // namespace installer
