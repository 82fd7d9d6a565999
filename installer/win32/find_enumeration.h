#pragma once
// The one wildcard enumeration of the installer and its toolkit, closed when it goes out of scope.

#include <windows.h>

#include <string>

namespace win32 {

// Entries come in the file system's order. The basic information level leaves out the 8.3 short
// name, which no caller reads, and lists faster. A pattern that matches nothing is an empty
// enumeration; anything else, a missing folder included, is a real error, kept in Error().
class FindEnumeration {
 public:
  explicit FindEnumeration(const std::string& pattern)
      : handle_(FindFirstFileExA(pattern.c_str(), FindExInfoBasic, &entry_, FindExSearchNameMatch, nullptr, 0)) {
    if (handle_ == INVALID_HANDLE_VALUE) KeepError(GetLastError());
  }
  ~FindEnumeration() {
    if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
  }
  FindEnumeration(const FindEnumeration&) = delete;
  FindEnumeration& operator=(const FindEnumeration&) = delete;

  // The current entry, or nullptr once the enumeration is over (or never started).
  const WIN32_FIND_DATAA* Current() const { return handle_ != INVALID_HANDLE_VALUE && !done_ ? &entry_ : nullptr; }
  void Next() {
    if (done_ || handle_ == INVALID_HANDLE_VALUE) return;
    if (!FindNextFileA(handle_, &entry_)) {
      done_ = true;
      KeepError(GetLastError());
    }
  }

  // The system's error code when the enumeration stopped on a real error; 0 otherwise.
  DWORD Error() const { return error_; }

 private:
  void KeepError(DWORD code) {
    error_ = code == ERROR_FILE_NOT_FOUND || code == ERROR_NO_MORE_FILES ? 0 : code;
  }

  WIN32_FIND_DATAA entry_{};
  HANDLE handle_;
  bool done_ = false;
  DWORD error_ = 0;
};

}  // namespace win32
