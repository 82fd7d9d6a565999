/*
 * Finds out whether a file could be replaced now: first by its attributes, then by opening it with
 * the access a replacement needs, and returns the first refusal.
 */
#include "writable_file.h"

#include "win32/long_path.h"
#include "win32/unique_handle.h"

namespace installer {

std::optional<DWORD> WhyNotReplaceable(const std::wstring& path) {
  const std::wstring longPath = win32::LongPath(path);
  const DWORD attributes = GetFileAttributesW(longPath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError();
  // A folder gets the same code as a read-only file; neither reaches the open below.
  if (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return ERROR_ACCESS_DENIED;
  // Opened as the rename will need it, without changing a byte.
  const win32::KernelHandle file(CreateFileW(longPath.c_str(), GENERIC_WRITE | DELETE,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return GetLastError();
  return std::nullopt;
}

}  // namespace installer
