#pragma once
// The Windows user's roaming application data pointed at another folder while the object lives:
// the "AppData" values of the user's "User Shell Folders" and "Shell Folders", which programs
// started afterwards read. The destructor puts the previous values back.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

class RedirectedApplicationData {
 public:
  // Throws std::runtime_error when a value cannot be written.
  explicit RedirectedApplicationData(const std::wstring& folder);
  ~RedirectedApplicationData();
  RedirectedApplicationData(const RedirectedApplicationData&) = delete;
  RedirectedApplicationData& operator=(const RedirectedApplicationData&) = delete;

 private:
  struct Value {
    DWORD type;
    std::vector<BYTE> bytes;
  };
  struct Saved {
    const wchar_t* key;
    std::optional<Value> previous;  // nothing: there was no value
  };
  void Restore();

  std::vector<Saved> saved_;
};
