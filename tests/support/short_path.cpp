/*
 * Asks Windows for the needed size, then for the text, and falls back to the given path when
 * either call fails.
 */
#include "short_path.h"

#include <windows.h>

std::wstring ShortPath(const std::wstring& path) {
  std::wstring shortPath(GetShortPathNameW(path.c_str(), nullptr, 0), L'\0');
  if (shortPath.empty()) return path;
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size()));
  // The size from the first call counts the terminating zero, a successful second length does not,
  // so a length that is not smaller means the text did not fit.
  if (length == 0 || length >= shortPath.size()) return path;
  shortPath.resize(length);
  return shortPath;
}
