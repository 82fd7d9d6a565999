/*
 * Saves files as they are before a run changes them, in one backup folder per terminal, and tidies
 * up when the run ends. SaveOriginal or Prepare starts a terminal's folder when it is first
 * needed; BackupOf finds the terminal's state by its data folder. All folders of a run share the
 * stamp taken at construction. A run ends with Finish, which notes its place in the run order and
 * removes old folders, or with Discard, which takes its own folders away again.
 */
#include "run_backup.h"

#include <windows.h>

#include <optional>

#include "core/backup_folders.h"
#include "files/file_kinds.h"
#include "files/folder_tree.h"
#include "files/install_error.h"
#include "files/local_stamp.h"
#include "files/profile_file.h"
#include "files/system_error.h"
#include "install_record_file.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Another program may create folders there meanwhile; past this many tries something is wrong.
constexpr int kFolderNameTries = 1000;

// Makes keys for the sets of saved files and made folders, so that one path written in different
// case counts once.
std::wstring UpperCase(std::wstring text) {
  if (!text.empty()) CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
  return text;
}

// Gives A\B for A\B\c.chr, and an empty text for a name without a folder.
std::wstring FolderPart(const std::wstring& path) {
  const std::size_t slash = path.rfind(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool NamesFolder(const std::vector<std::string>& originals, const std::wstring& folder) {
  for (const std::string& original : originals) {
    if (win32::SameFileName(win32::WideFromUtf8(original), folder)) return true;
  }
  return false;
}

std::vector<std::wstring> FolderNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  for (win32::FindEnumeration entries(PathIn(folder, L"*")); entries.Current(); entries.Next()) {
    if (entries.IsFolder()) names.emplace_back(entries.Current()->cFileName);
  }
  return names;
}

}  // namespace

RunBackup::RunBackup(RunJournal& journal) : stamp_(LocalStamp()), journal_(journal) {}

// Returns the backup folder relative to the data folder. Only the first call for a path copies it,
// so the backup holds the bytes from before the run's first change.
std::wstring RunBackup::SaveOriginal(const Terminal& terminal, const std::wstring& path) {
  const std::optional<std::wstring> relative = RelativeToFolder(terminal.dataFolder, path);
  if (!relative)
    throw InstallError(L"Cannot back up \"" + FullPathName(path) + L"\": it lies outside \"" + terminal.dataFolder +
                       L"\"");
  TerminalBackup& backup = BackupOf(terminal);
  const std::wstring key = UpperCase(*relative);
  if (backup.saved.count(key)) return backup.folder;

  // Read before the folder is started, so that a file that cannot be read leaves no empty backup
  // folder behind.
  const std::string bytes = ReadProfileBytes(path);
  if (backup.folder.empty()) StartFolder(terminal, backup);
  const std::wstring folder = PathIn(terminal.dataFolder, backup.folder);
  const std::wstring copy = PathIn(folder, *relative);
  const std::wstring parents = FolderPart(*relative);
  // Most profiles saved share a folder: each is made once.
  if (const std::wstring made = UpperCase(parents); !parents.empty() && !backup.made.count(made)) {
    CreateFoldersBelow(folder, parents);
    backup.made.insert(made);
  }
  WriteNewFile(copy, bytes);
  // Noted after the write: if that throws, the file does not count as saved.
  backup.saved.insert(key);
  journal_.Note(L"Saved \"" + path + L"\" to \"" + copy + L"\"");
  return backup.folder;
}

RunBackup::TerminalBackup& RunBackup::BackupOf(const Terminal& terminal) {
  for (TerminalBackup& backup : backups_) {
    if (win32::SameFileName(backup.dataFolder, terminal.dataFolder)) return backup;
  }
  return backups_.emplace_back(TerminalBackup{terminal, terminal.dataFolder, {}, {}, {}});
}

// Leaves backup.folder empty until the folder exists; the other methods take an empty one to mean
// that there is no folder.
void RunBackup::StartFolder(const Terminal& terminal, TerminalBackup& backup) {
  CreateFoldersBelow(terminal.dataFolder, kBackupFolders);
  const std::wstring backups = PathIn(terminal.dataFolder, kBackupFolders);
  std::vector<std::wstring> names = FolderNames(backups);
  for (int attempt = NextBackupAttempt(names, stamp_);; ++attempt) {
    const std::wstring name = BackupFolderName(stamp_, attempt);
    const std::wstring folder = PathIn(backups, name);
    // Creating the folder is itself the test whether the name is free, so a folder made by another
    // program since the listing leads to the next attempt instead of being shared.
    if (CreateDirectoryW(win32::LongPath(folder).c_str(), nullptr)) {
      backup.folder = PathIn(kBackupFolders, name);
      journal_.Note(L"Backup folder \"" + folder + L"\"");
      return;
    }
    const DWORD error = GetLastError();
    // Any other error ends the search at once. The limit applies to the attempt number: starting
    // at 3, the names 3 to 1000 are tried, 998 in all.
    if (error != ERROR_ALREADY_EXISTS || attempt >= kFolderNameTries) throw CannotCreateFolder(folder, error);
  }
}

// Makes sure of a folder even when no file has been saved; a second call changes nothing.
void RunBackup::Prepare(const Terminal& terminal) {
  TerminalBackup& backup = BackupOf(terminal);
  if (backup.folder.empty()) StartFolder(terminal, backup);
}

void RunBackup::Finish() {
  for (const TerminalBackup& backup : backups_) {
    if (backup.folder.empty()) continue;
    const std::wstring backups = PathIn(backup.dataFolder, kBackupFolders);
    // The last part of the relative path is the folder's own name, as FolderNames lists it.
    const std::wstring newest = backup.folder.substr(backup.folder.rfind(L'\\') + 1);
    // Only a run that completed counts in the run order. Housekeeping: the run is done whatever
    // happens here.
    try {
      // The folder names are read first, then the run order is written, and removal comes last. If
      // the order cannot be written, nothing is removed. The catch sits inside the loop, so the
      // next terminal still gets its turn.
      RemoveOldFolders(backup.terminal, backups, NoteRun(backup.terminal, FolderNames(backups), newest));
    } catch (const InstallError& error) {
      journal_.Note(L"Old backup folders stay: " + error.Message());
    }
  }
}

void RunBackup::Discard() {
  for (TerminalBackup& backup : backups_) {
    if (backup.folder.empty()) continue;
    const std::wstring folder = PathIn(backup.dataFolder, backup.folder);
    journal_.Note(RemoveFolderTree(folder) ? L"Removed this run's backup folder \"" + folder + L"\""
                                           : L"Could not remove this run's backup folder \"" + folder + L"\"");
    // Only when empty: they may hold earlier runs' backups, originals and the install record.
    RemoveEmptyFolders(PathIn(backup.dataFolder, kOriginalsFolder));
    // RemoveDirectoryW fails on a folder that is not empty, and that failure is ignored on
    // purpose. The inner folder goes first, or the outer one could not be empty.
    RemoveDirectoryW(win32::LongPath(PathIn(backup.dataFolder, kBackupFolders)).c_str());
    RemoveDirectoryW(win32::LongPath(PathIn(backup.dataFolder, kTessalineFolder)).c_str());
    // Forgotten even if the folder could not be removed: Finish then passes over this terminal,
    // and a later save starts a new folder.
    backup.folder.clear();
    backup.saved.clear();
    backup.made.clear();
  }
}

// Adds the new folder to the end of the stored order, brings that together with the folders on
// disk and stores the result. Without an order file the list starts empty.
std::vector<std::wstring> RunBackup::NoteRun(const Terminal& terminal, const std::vector<std::wstring>& names,
                                             const std::wstring& newest) {
  const std::wstring path = PathIn(terminal.dataFolder, kRunOrderFile);
  std::vector<std::wstring> runOrder;
  if (IsFile(path)) runOrder = ParseRunOrder(ReadProfileBytes(path));
  runOrder.push_back(newest);
  std::vector<std::wstring> byRun = BackupFoldersByRun(names, runOrder);
  ReplaceFileBytes(path, RunOrderText(byRun));
  return byRun;
}

// Collects every original the record names before the first removal; any doubt about the record
// leaves all the folders in place.
void RunBackup::RemoveOldFolders(const Terminal& terminal, const std::wstring& backups,
                                 const std::vector<std::wstring>& byRun) {
  std::vector<std::string> originals;
  try {
    const ParsedInstallRecord record = ReadInstallRecordFile(terminal);
    // What an unreadable record names is unknown: any folder may hold the only copy of an original.
    std::optional<std::wstring> unreadable = UnreadableRecordKeptAside(terminal);
    // When both are unreadable, the journal names the current record rather than the one kept
    // aside.
    if (record.state == RecordState::Unreadable) unreadable = InstallRecordPath(terminal);
    if (unreadable) {
      journal_.Note(L"Old backup folders stay: the install record \"" + *unreadable + L"\" cannot be read");
      return;
    }
    // The uninstallation puts back the originals the record names, so their folders outlive the newest five.
    for (const RecordedFile& file : record.files) {
      if (!file.original.empty()) originals.push_back(file.original);
    }
    originals.insert(originals.end(), record.skippedOriginals.begin(), record.skippedOriginals.end());
  } catch (const InstallError& error) {
    journal_.Note(L"Old backup folders stay: " + error.Message());
    return;
  }
  // The choice is made before the named folders are passed over, so more than the limit can stay:
  // with a limit of five and seven folders, two are chosen, and if the record names one of them,
  // six remain.
  for (const std::wstring& name : BackupFoldersToRemove(byRun, kKeptBackupFolders)) {
    // Recorded originals are relative to the data folder, in the form SaveOriginal returns, so the
    // name is compared with kBackupFolders in front.
    if (NamesFolder(originals, PathIn(kBackupFolders, name))) continue;
    const std::wstring folder = PathIn(backups, name);
    // Housekeeping: a folder that stays costs room, not the run.
    journal_.Note(RemoveFolderTree(folder) ? L"Removed old backup folder \"" + folder + L"\""
                                           : L"Could not remove old backup folder \"" + folder + L"\"");
  }
}

}  // namespace installer
