#pragma once
// What makes two paths name one file or folder, whatever drive mapping, short name or letter case
// spells them: the volume and the file index.

#include <windows.h>

#include <optional>
#include <string>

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

}  // namespace installer
