#pragma once
// Checks on real files shared by the file tests.

#include <windows.h>

#include <string>

#include "handles.h"
#include "temp_folder.h"

// Last write time, or 0 when the file cannot be opened.
inline ULONGLONG LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// Sets the last write time to 1 January 2020, so that any rewrite shows.
inline void MakeOld(const std::string& path) {
  const UniqueHandle file(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  SYSTEMTIME when{2020, 1, 3, 1, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&when, &time);
  SetFileTime(file.Get(), nullptr, nullptr, &time);
}

// Number of entries of a folder, "." and ".." left out.
inline int CountEntries(const std::string& folder) {
  int count = 0;
  for (FindSearch search(folder + "\\*"); search.Current(); search.Next()) {
    const std::string name = search.Current()->cFileName;
    count += name != "." && name != "..";
  }
  return count;
}

// Lines of a file equal to `line`.
inline int CountLines(const std::string& path, const std::string& line) {
  const std::string bytes = ReadFileBytes(path);
  int count = 0;
  for (std::size_t at = bytes.find(line + "\r\n"); at != std::string::npos; at = bytes.find(line + "\r\n", at + 1)) {
    if (at == 0 || bytes[at - 1] == '\n') ++count;
  }
  return count;
}

// Holds a file open with the given access and sharing for the life of the object.
class OpenedFile {
 public:
  OpenedFile(const std::string& path, DWORD share, DWORD access = GENERIC_READ)
      : handle_(CreateFileA(path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  bool IsOpen() const { return static_cast<bool>(handle_); }

 private:
  UniqueHandle handle_;
};
