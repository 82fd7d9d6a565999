#pragma once
// The install record, <terminal folder>\Tessaline\installed.ini: what Tessaline placed in a
// terminal, so that an uninstallation removes exactly that and puts back what it replaced.
// Plain 8-bit INI text with CR LF ends, one section per file:
//
//   [MQL4\Libraries\StdLib.ex4]
//   Size=1234
//   Sha256=<64 hex digits>
//   Original=Tessaline\backup\20261214-153000
//
// Paths are relative to the terminal folder. Original names the backup folder that holds the
// file as it was before the first installation; without it the file was new.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

// Relative to the terminal folder: Tessaline's own folder there, and the record in it.
inline constexpr const wchar_t* kTessalineFolder = L"Tessaline";
inline constexpr const wchar_t* kInstallRecordFile = L"Tessaline\\installed.ini";
// The files a run replaced that Tessaline had not placed, at their relative paths: what an
// uninstallation puts back. No rotation touches them.
inline constexpr const wchar_t* kOriginalsFolder = L"Tessaline\\originals";

struct RecordedFile {
  std::string path;
  std::uint64_t size = 0;
  std::string sha256;  // 64 lower-case hex digits
  std::string original;

  bool operator==(const RecordedFile& other) const {
    return path == other.path && size == other.size && sha256 == other.sha256 && original == other.original;
  }
};

using InstallRecord = std::vector<RecordedFile>;

std::string InstallRecordText(const InstallRecord& record);

// Keys and hex digits compare case-blind, blank and ";" lines are skipped, unknown keys ignored.
// Anything else unexpected makes the whole record empty: text before the first section, a
// section twice, a missing or malformed Size or Sha256, or a path (or Original) that is not a
// plain relative path, since the uninstallation deletes and overwrites what the record names.
InstallRecord ParseInstallRecord(std::string_view text);

// The entry of a path (letters A to Z compared case-blind); nullptr when there is none.
RecordedFile* FindRecordedFile(InstallRecord& record, std::string_view path);

// A file this run placed: an earlier entry of its path takes the new size and checksum and keeps
// its original, which is the file as it was before the first installation; else a new entry.
void NotePlacedFile(InstallRecord& record, const RecordedFile& placed);

}  // namespace installer
