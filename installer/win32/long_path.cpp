/*
 * Turns a path into its full, unlimited-length or displayed spelling by working on the text alone,
 * so the file need not exist. LongPath and FullFolderName both build on FullPath, and DisplayPath
 * takes off the prefix that LongPath puts on.
 */
#include "long_path.h"

#include <windows.h>

#include <string_view>

namespace win32 {
namespace {

constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";

bool StartsWith(std::wstring_view text, std::wstring_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::wstring FullPath(const std::wstring& path) {
  if (path.empty() || StartsWith(path, kLongPrefix)) return path;
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // On success the length leaves out the terminating zero, so it is below the buffer size. When
    // the buffer is too small it counts the zero, and the loop tries again at that size.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
}

std::wstring LongPath(const std::wstring& path) {
  if (path.empty() || StartsWith(path, kLongPrefix)) return path;
  const std::wstring full = FullPath(path);
  if (StartsWith(full, L"\\\\.\\")) return full;  // a device
  if (StartsWith(full, L"\\\\")) return std::wstring(kLongUncPrefix) + full.substr(2);
  return std::wstring(kLongPrefix) + full;
}

std::wstring DisplayPath(const std::wstring& path) {
  // The longer prefix goes first, since a share's path also starts with the shorter one.
  if (StartsWith(path, kLongUncPrefix)) return L"\\\\" + path.substr(kLongUncPrefix.size());
  if (StartsWith(path, kLongPrefix)) return path.substr(kLongPrefix.size());
  return path;
}

std::wstring FullFolderName(const std::wstring& folder) {
  std::wstring full = DisplayPath(FullPath(folder));
  while (full.size() > 3 && full.back() == L'\\') full.pop_back();
  return full;
}

}  // namespace win32
