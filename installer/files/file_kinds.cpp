/*
 * Classifies a path by its attributes; when these cannot be read, it counts as neither folder nor
 * file.
 */
#include "file_kinds.h"

#include <windows.h>

#include "win32/long_path.h"

namespace installer {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
  // INVALID_FILE_ATTRIBUTES has all bits set, so without the first test a missing path would pass
  // as a folder.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(win32::LongPath(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace installer
