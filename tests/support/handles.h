#pragma once
// Owners of the handles tests open, so that a failed assertion closes them too.

#include <windows.h>

#include <string>

#include "win32/unique_handle.h"

// One kernel handle (file, process, thread, job, event): the installer's own owner, in which null
// and INVALID_HANDLE_VALUE both mean none.
using UniqueHandle = win32::KernelHandle;

// A FindFirstFileA / FindNextFileA search over a wildcard pattern, "." and ".." included.
class FindSearch {
 public:
  explicit FindSearch(const std::string& pattern) : handle_(FindFirstFileA(pattern.c_str(), &entry_)) {}
  ~FindSearch() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FindSearch(const FindSearch&) = delete;
  FindSearch& operator=(const FindSearch&) = delete;

  // The current entry, or nullptr once the search is over (or found nothing).
  const WIN32_FIND_DATAA* Current() const { return handle_ != INVALID_HANDLE_VALUE && !done_ ? &entry_ : nullptr; }
  void Next() { done_ = done_ || !FindNextFileA(handle_, &entry_); }

 private:
  WIN32_FIND_DATAA entry_{};
  HANDLE handle_;
  bool done_ = false;
};
