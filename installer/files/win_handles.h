#pragma once
// Owners of Win32 handles, so that every error path closes what it opened.

#include <windows.h>

#include <string>

namespace installer {

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (IsOpen()) CloseHandle(handle_);
  }
  FileHandle(FileHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = INVALID_HANDLE_VALUE; }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Closes now; false when the system reports a failure (a delayed write, for one).
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// One wildcard enumeration; entries come in the file system's order.
class FindEnumeration {
 public:
  explicit FindEnumeration(const std::string& pattern)
      : handle_(FindFirstFileExA(pattern.c_str(), FindExInfoBasic, &entry_, FindExSearchNameMatch,
                                 nullptr, 0)) {}
  ~FindEnumeration() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FindEnumeration(const FindEnumeration&) = delete;
  FindEnumeration& operator=(const FindEnumeration&) = delete;

  // The current entry, or nullptr once the enumeration is over (or never started).
  const WIN32_FIND_DATAA* Current() const { return handle_ != INVALID_HANDLE_VALUE && !done_ ? &entry_ : nullptr; }
  void Next() { done_ = !FindNextFileA(handle_, &entry_); }

 private:
  WIN32_FIND_DATAA entry_{};
  HANDLE handle_;
  bool done_ = false;
};

}  // namespace installer
