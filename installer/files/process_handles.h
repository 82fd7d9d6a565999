#pragma once
// Owners of a process handle and of a process snapshot's walk.

#include <windows.h>
#include <tlhelp32.h>

namespace installer {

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

}  // namespace installer
