#pragma once
// The one wildcard enumeration of the installer and its toolkit, closed when it goes out of scope.

#include <windows.h>

#include <string>

#include "long_path.h"
#include "unique_handle.h"

namespace win32 {

// Entries come in the file system's order, "." and ".." left out. The basic information level
// leaves out the 8.3 short name, which no caller reads, and lists faster. A pattern that matches
// nothing is an empty enumeration; anything else, a missing folder included, is a real error,
// kept in Error(). The pattern may be of any length. A wildcard matches short names too: a
// listing by extension checks each long name with HasExtension.
class FindEnumeration {
 public:
  explicit FindEnumeration(const std::wstring& pattern)
      : handle_(FindFirstFileExW(LongPath(pattern).c_str(), FindExInfoBasic, &entry_, FindExSearchNameMatch,
                                 nullptr, 0)) {
    if (!handle_) {
      KeepError(GetLastError());
    } else if (IsDotEntry()) {
      Next();
    }
  }

  // The current entry, or nullptr once the enumeration is over (or never started).
  const WIN32_FIND_DATAW* Current() const { return handle_ && !done_ ? &entry_ : nullptr; }
  bool IsFolder() const { return (entry_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
  void Next() {
    while (!done_ && handle_) {
      if (!FindNextFileW(handle_.Get(), &entry_)) {
        done_ = true;
        KeepError(GetLastError());
      } else if (!IsDotEntry()) {
        return;
      }
    }
  }

  // The system's error code when the enumeration stopped on a real error; 0 otherwise.
  DWORD Error() const { return error_; }

 private:
  bool IsDotEntry() const {
    const wchar_t* name = entry_.cFileName;
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
  }
  void KeepError(DWORD code) { error_ = code == ERROR_FILE_NOT_FOUND || code == ERROR_NO_MORE_FILES ? 0 : code; }

  WIN32_FIND_DATAW entry_{};
  FindHandle handle_;
  bool done_ = false;
  DWORD error_ = 0;
};

}  // namespace win32
