#pragma once
// What makes two paths name one file or folder, whatever drive mapping, short name or letter case
// spells them: the volume and the file index.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace installer {

struct FileIdentity {
  DWORD volumeSerial;
  DWORD indexHigh;
  DWORD indexLow;
  bool operator==(const FileIdentity& other) const {
    return volumeSerial == other.volumeSerial && indexHigh == other.indexHigh && indexLow == other.indexLow;
  }
};

// A file's or folder's identity; nothing when it cannot be opened.
std::optional<FileIdentity> IdentityOf(const std::wstring& path);

// Whether two paths name one folder: by identity when both can be opened, else by their full
// names (case-blind, a trailing backslash ignored).
bool SameFolder(const std::wstring& first, const std::wstring& second);

// The same rule as one text per folder, for telling many folders apart with one look at each: its
// volume's serial number and its index there when it can be opened, else FolderNameKey. A
// volume's serial number is asked once per volume: under Wine that question costs a round trip
// to another process, many times the look at the folder.
class FolderKeys {
 public:
  std::wstring KeyOf(const std::wstring& folder);

 private:
  std::optional<DWORD> SerialOf(const std::wstring& volume);

  std::vector<std::pair<std::wstring, DWORD>> serials_;  // by volume path in capitals
};

// Its full name in capitals, without a look at the disk: for folders that are only ever spelled
// one way.
std::wstring FolderNameKey(const std::wstring& folder);

}  // namespace installer
