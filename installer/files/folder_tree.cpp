/*
 * Creates a chain of folders and removes folder trees. Creation goes from the top down and throws
 * at the first folder it cannot make. Removal goes from the bottom up, because Windows deletes
 * only empty folders; it carries on after a failure and reports it in the result.
 */
#include "folder_tree.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "core/terminal_layout.h"
#include "system_error.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"

namespace installer {

void CreateFoldersBelow(const std::wstring& base, const std::wstring& relative) {
  std::wstring folder = base;
  for (std::size_t start = 0; start <= relative.size();) {
    // Without a further backslash, find returns npos and min turns it into the end of the text.
    // For "a\b" the steps are "a" (0 to 1) and "b" (2 to 3); then start is 4 and the loop ends.
    const std::size_t end = std::min(relative.find(L'\\', start), relative.size());
    folder = PathIn(folder, relative.substr(start, end - start));
    if (!CreateDirectoryW(win32::LongPath(folder).c_str(), nullptr)) {
      const DWORD error = GetLastError();
      // A file of that name is no folder: the next step, or the caller's file, fails on it.
      if (error != ERROR_ALREADY_EXISTS) throw CannotCreateFolder(folder, error);
    }
    start = end + 1;
  }
}

bool RemoveFolderTree(const std::wstring& folder) {
  bool removed = true;
  {
    win32::FindEnumeration entries(PathIn(folder, L"*"));
    for (; const WIN32_FIND_DATAW* entry = entries.Current(); entries.Next()) {
      const std::wstring path = win32::LongPath(PathIn(folder, entry->cFileName));
      if (entry->dwFileAttributes & FILE_ATTRIBUTE_READONLY) {
        // DeleteFileW refuses a file that is marked read-only.
        SetFileAttributesW(path.c_str(), entry->dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
      }
      if (!entries.IsFolder()) {
        // The deletion stands left of &&, so it is still tried after an earlier failure.
        removed = DeleteFileW(path.c_str()) && removed;
      } else if (entry->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        // Removes only the link; descending into it would delete the files of its target.
        removed = RemoveDirectoryW(path.c_str()) && removed;
      } else {
        removed = RemoveFolderTree(path) && removed;
      }
    }
    if (entries.Error()) removed = false;
  }  // the enumeration is closed before its folder goes
  return RemoveDirectoryW(win32::LongPath(folder).c_str()) && removed;
}

bool RemoveEmptyFolders(const std::wstring& folder) {
  std::vector<std::wstring> subfolders;
  {
    win32::FindEnumeration entries(PathIn(folder, L"*"));
    for (; entries.Current(); entries.Next()) {
      if (entries.IsFolder()) subfolders.push_back(PathIn(folder, entries.Current()->cFileName));
    }
  }
  // The results can be ignored: a subfolder that stays makes the RemoveDirectoryW below fail,
  // since its parent is not empty.
  for (const std::wstring& subfolder : subfolders) RemoveEmptyFolders(subfolder);
  return RemoveDirectoryW(win32::LongPath(folder).c_str()) != FALSE;
}

}  // namespace installer
