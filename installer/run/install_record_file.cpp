/*
 * Keeps a terminal's install record on disk and decides how much damage each kind of run puts up
 * with. An installation goes on with the sections that parsed and learns from keepAside whether
 * the old record has to be saved first. An uninstallation throws instead, while nothing has been
 * changed. KeepRecordAside has to come before WriteInstallRecord, which replaces the record whole
 * and would lose what the skipped sections said. A record set aside keeps blocking uninstallation
 * for as long as UnreadableRecordKeptAside finds it.
 */
#include "install_record_file.h"

#include <windows.h>

#include "core/backup_folders.h"
#include "core/decimal_text.h"
#include "core/messages.h"
#include "files/file_kinds.h"
#include "files/folder_tree.h"
#include "files/install_error.h"
#include "files/local_stamp.h"
#include "files/profile_file.h"
#include "files/system_error.h"
#include "run_changes.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Another run may set records aside meanwhile; past this many names something is wrong.
constexpr int kAsideNameTries = 1000;

void NoteSkipped(const ParsedInstallRecord& parsed, const std::wstring& path, RunJournal& journal) {
  for (const std::string& section : parsed.skippedSections) {
    journal.Note(L"Skipped section [" + win32::WideFromUtf8(section) + L"] of \"" + path + L"\": it cannot be trusted");
  }
}

}  // namespace

ParsedInstallRecord ReadInstallRecordFile(const Terminal& terminal) {
  const std::wstring path = InstallRecordPath(terminal);
  WIN32_FILE_ATTRIBUTE_DATA data;
  // Asking for the attributes first lets a missing record, or a folder of that name, give the
  // default result without the file being opened.
  if (!GetFileAttributesExW(win32::LongPath(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return {};
  }
  // Both halves of the size count: a file of 4 GiB and 10 bytes has a low half of 10 and would
  // pass on that alone. A file of exactly 1,048,576 bytes is still read.
  if (data.nFileSizeHigh != 0 || data.nFileSizeLow > kMaxInstallRecordBytes) {
    ParsedInstallRecord tooLarge;
    tooLarge.state = RecordState::Unreadable;
    return tooLarge;
  }
  return ParseInstallRecord(ReadProfileBytes(path));
}

RecordForRun ReadInstallRecordForRun(const Terminal& terminal, RunJournal& journal) {
  ParsedInstallRecord parsed = ReadInstallRecordFile(terminal);
  NoteSkipped(parsed, InstallRecordPath(terminal), journal);
  // A skipped section's file or original would be forgotten by the fresh record, and the
  // original's folder rotated away.
  const bool keepAside = parsed.state == RecordState::Unreadable || !parsed.skippedOriginals.empty() ||
                         !parsed.skippedPaths.empty();
  // A skipped section that names neither a path nor an original does not set keepAside; the
  // journal note is all that is left of it.
  return {std::move(parsed.files), keepAside};
}

void KeepRecordAside(const Terminal& terminal, std::size_t readableSections, RunChanges& changes,
                     RunJournal& journal) {
  const std::wstring record = InstallRecordPath(terminal);
  const std::wstring folder = PathIn(terminal.dataFolder, kTessalineFolder);
  const std::wstring stamp = LocalStamp();
  // The stamp stays the same for the whole loop and only the attempt number changes the name. A
  // false from MoveAside counts as a name already taken, and the 1000th such answer throws.
  for (int attempt = 1;; ++attempt) {
    const std::wstring aside = PathIn(folder, kUnreadableRecordPrefix + BackupFolderName(stamp, attempt));
    if (changes.MoveAside(terminal, record, aside)) {
      journal.Note(L"Kept the install record \"" + record + L"\", which cannot be trusted, as \"" + aside +
                   L"\" and started a fresh one from the " + WideDecimalText(readableSections) +
                   L" sections still readable in it");
      return;
    }
    if (attempt >= kAsideNameTries) throw CannotCreateFile(aside, ERROR_ALREADY_EXISTS);
  }
}

InstallRecord ReadInstallRecordOrRefuse(const Terminal& terminal, RunJournal& journal) {
  ParsedInstallRecord parsed = ReadInstallRecordFile(terminal);
  const std::wstring path = InstallRecordPath(terminal);
  if (parsed.state == RecordState::Unreadable)
    throw InstallError(messages::UnreadableInstallRecord(FullPathName(path)));
  // Looked for even when the record in place reads well or is absent: the fresh record an
  // installation starts does not hold what the old one named in its skipped sections.
  if (const std::optional<std::wstring> aside = UnreadableRecordKeptAside(terminal))
    throw InstallError(messages::UnreadableInstallRecord(FullPathName(*aside)));
  // Noted before the next check, so that the journal names the skipped sections even when the run
  // is then refused.
  NoteSkipped(parsed, path, journal);
  if (!parsed.skippedPaths.empty()) throw InstallError(messages::UnreadableInstallRecord(FullPathName(path)));
  return std::move(parsed.files);
}

std::optional<std::wstring> UnreadableRecordKeptAside(const Terminal& terminal) {
  const std::wstring folder = PathIn(terminal.dataFolder, kTessalineFolder);
  const std::wstring prefix = kUnreadableRecordPrefix;
  // The wildcard also matches short names: the long name must carry the prefix.
  for (win32::FindEnumeration entries(PathIn(folder, prefix + L"*")); entries.Current(); entries.Next()) {
    const std::wstring name = entries.Current()->cFileName;
    // For a name shorter than the prefix, substr gives the whole name, which then fails the
    // comparison.
    if (!entries.IsFolder() && win32::SameFileName(name.substr(0, prefix.size()), prefix)) return PathIn(folder, name);
  }
  return std::nullopt;
}

void WriteInstallRecord(const Terminal& terminal, const InstallRecord& record) {
  CreateFoldersBelow(terminal.dataFolder, kTessalineFolder);
  ReplaceFileBytes(InstallRecordPath(terminal), InstallRecordText(record));
}

void DeleteInstallRecord(const Terminal& terminal) {
  const std::wstring path = InstallRecordPath(terminal);
  if (DeleteFileW(win32::LongPath(path).c_str())) return;
  // Read straight after the failed call, before another call can overwrite it. A missing Tessaline
  // folder counts as a record already gone.
  const DWORD error = GetLastError();
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw CannotDeleteFile(path, error);
}

}  // namespace installer
