#pragma once
// Owners of Win32 handles, so that every error path closes what it opened.

#include <windows.h>
#include <tlhelp32.h>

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

// A handle from a call that reports failure with a null handle (OpenProcess, for one).
class KernelHandle {
 public:
  explicit KernelHandle(HANDLE handle) : handle_(handle) {}
  ~KernelHandle() {
    if (handle_) CloseHandle(handle_);
  }
  KernelHandle(const KernelHandle&) = delete;
  KernelHandle& operator=(const KernelHandle&) = delete;

  explicit operator bool() const { return handle_ != nullptr; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The processes of one system snapshot, in the snapshot's order.
class ProcessEnumeration {
 public:
  ProcessEnumeration() : handle_(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)) {
    entry_.dwSize = sizeof entry_;
    done_ = handle_ == INVALID_HANDLE_VALUE || !Process32FirstW(handle_, &entry_);
  }
  ~ProcessEnumeration() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  ProcessEnumeration(const ProcessEnumeration&) = delete;
  ProcessEnumeration& operator=(const ProcessEnumeration&) = delete;

  // The current process, or nullptr once the walk is over (or the snapshot failed).
  const PROCESSENTRY32W* Current() const { return done_ ? nullptr : &entry_; }
  void Next() { done_ = !Process32NextW(handle_, &entry_); }

 private:
  PROCESSENTRY32W entry_{};
  HANDLE handle_;
  bool done_;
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
