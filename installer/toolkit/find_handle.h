#pragma once

#include <windows.h>

namespace toolkit {

// A FindFirstFileA enumeration, closed when it goes out of scope.
class FindHandle {
 public:
  FindHandle(const char* pattern, WIN32_FIND_DATAA& entry) : handle_(FindFirstFileA(pattern, &entry)) {}
  ~FindHandle() {
    if (Valid()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;

  bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  bool Next(WIN32_FIND_DATAA& entry) const { return FindNextFileA(handle_, &entry) != FALSE; }

 private:
  HANDLE handle_;
};

}  // namespace toolkit
