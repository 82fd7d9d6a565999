#pragma once
// Checks on real files shared by the file tests; paths of any length.

#include <windows.h>

#include <optional>
#include <string>

#include "temp_folder.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

// Last write time, or 0 when the file cannot be opened.
inline ULONGLONG LastWriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::LongPath(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// Sets the last write time to 1 January 2020, so that any rewrite shows.
inline void MakeOld(const std::wstring& path) {
  const win32::KernelHandle file(CreateFileW(win32::LongPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
  SYSTEMTIME when{2020, 1, 3, 1, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&when, &time);
  SetFileTime(file.Get(), nullptr, nullptr, &time);
}

// Number of entries of a folder, "." and ".." left out.
inline int CountEntries(const std::wstring& folder) {
  int count = 0;
  for (win32::FindEnumeration entries(folder + L"\\*"); entries.Current(); entries.Next()) ++count;
  return count;
}

// Lines of a file equal to `line`.
inline int CountLines(const std::wstring& path, const std::string& line) {
  const std::string bytes = ReadFileBytes(path);
  int count = 0;
  for (std::size_t at = bytes.find(line + "\r\n"); at != std::string::npos; at = bytes.find(line + "\r\n", at + 1)) {
    if (at == 0 || bytes[at - 1] == '\n') ++count;
  }
  return count;
}

// The text of a path in the ANSI code page; the test's own folders are named so that it has one.
inline std::string Ansi(const std::wstring& text) {
  const std::optional<std::string> ansi = win32::AnsiFromWide(text);
  return ansi ? *ansi : "<no ANSI form of " + win32::Utf8FromWide(text) + ">";
}

// Holds a file open with the given access and sharing for the life of the object.
class OpenedFile {
 public:
  OpenedFile(const std::wstring& path, DWORD share, DWORD access = GENERIC_READ)
      : handle_(CreateFileW(win32::LongPath(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  bool IsOpen() const { return static_cast<bool>(handle_); }

 private:
  win32::KernelHandle handle_;
};
