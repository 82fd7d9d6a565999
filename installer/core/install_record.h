#pragma once
// The install record, <terminal folder>\Tessaline\installed.ini: what Tessaline placed in a
// terminal, so that an uninstallation removes exactly that and puts back what it replaced.
// Written as plain 8-bit INI text with CR LF ends: the number of sections first, so that a
// record cut short at a line end still shows it lost some (versions before it read that line as
// a key outside any section, and records without it are still read), then one section per file:
//
//   Files=1
//   ; Files that Tessaline placed ...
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
// Where an installation keeps a record it could not read: "installed.ini.unreadable-<stamp>".
inline constexpr const wchar_t* kUnreadableRecordPrefix = L"installed.ini.unreadable-";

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

enum class RecordState {
  None,        // no record on disk
  Read,        // perhaps with sections skipped
  Unreadable,  // not a record at all: what it names cannot be trusted to be complete
};

struct ParsedInstallRecord {
  RecordState state = RecordState::None;
  // The sections that can be trusted; of an unreadable text, those found between its damage.
  InstallRecord files;
  // Sections left out, by their names as written.
  std::vector<std::string> skippedSections;
  // Original= of skipped sections, where it is a plain relative path: a folder that may still
  // hold an original, so no rotation removes it.
  std::vector<std::string> skippedOriginals;
  // Skipped sections whose name is a plain relative path: a file of the terminal that may be ours,
  // or may hide the trader's, with nothing trusted to tell which.
  std::vector<std::string> skippedPaths;
};

// Takes UTF-8 with or without a byte-order mark, UTF-16 with one (or LE without, as
// SplitEncoding tells it), 8-bit text, any line ends, ";" and "#" notes, blank lines, unknown
// keys, blanks around names and values; keys and hex digits compare case-blind.
// A section that cannot be trusted is skipped and named: a path (or Original) that is not a
// plain relative path, since the uninstallation deletes and overwrites what the record names;
// a section twice; a key twice; a missing or malformed Size or Sha256.
// Unreadable: empty, undecodable, holding a NUL, cut short (a last line with no line end, which
// records always have, or fewer sections than its Files= line says), or a line that is neither a section, a key, a note nor blank (garbage,
// appended log lines).
ParsedInstallRecord ParseInstallRecord(std::string_view bytes);

// The entry of a path (letters A to Z compared case-blind); nullptr when there is none.
RecordedFile* FindRecordedFile(InstallRecord& record, std::string_view path);

// A file this run placed: an earlier entry of its path takes the new size and checksum and keeps
// its original, which is the file as it was before the first installation; else a new entry.
void NotePlacedFile(InstallRecord& record, const RecordedFile& placed);

}  // namespace installer
