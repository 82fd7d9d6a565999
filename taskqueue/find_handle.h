#pragma once

#include <windows.h>

namespace taskqueue {

// Owns one folder enumeration.
class FindHandle {
 public:
  explicit FindHandle(HANDLE handle) : handle_(handle) {}
  ~FindHandle() {
    if (Valid()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

// FindFirstFileExW without the 8.3 name, which the callers never look at (Windows can skip
// making it), fetching many entries per system call; systems older than Windows 7 reject that
// level and flag and get the standard ones.
FindHandle FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW& entry);

}  // namespace taskqueue
