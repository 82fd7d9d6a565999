/*
 * Deletes the temporary files that a stopped run left in a terminal's folders, noting each result
 * in the journal. Most places are searched at their own level only; the originals are searched as
 * a whole tree. A file that cannot be deleted is noted and the search goes on.
 */
#include "leftover_temporaries.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/backup_folders.h"
#include "core/install_record.h"
#include "core/temporary_name.h"
#include "files/system_error.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"

namespace installer {

namespace {

std::vector<std::wstring> SubfoldersOf(const std::wstring& folder) {
  std::vector<std::wstring> folders;
  for (win32::FindEnumeration entries(PathIn(folder, L"*")); entries.Current(); entries.Next()) {
    if (entries.IsFolder()) folders.push_back(PathIn(folder, entries.Current()->cFileName));
  }
  return folders;
}

void RemoveIn(const std::wstring& folder, RunJournal& journal) {
  // The pattern also matches short names: each long name is checked letter for letter.
  std::vector<std::wstring> leftovers;
  for (win32::FindEnumeration entries(PathIn(folder, L"~tessaline*.tmp")); entries.Current(); entries.Next()) {
    if (!entries.IsFolder() && IsTemporaryFileName(entries.Current()->cFileName)) {
      leftovers.push_back(PathIn(folder, entries.Current()->cFileName));
    }
  }
  // Deleted only after the enumeration has ended, so the folder does not change while it is being
  // read.
  for (const std::wstring& path : leftovers) {
    if (DeleteFileW(win32::LongPath(path).c_str())) {
      journal.Note(L"Deleted \"" + path + L"\", left by a run that was stopped");
    } else {
      journal.Note(L"Could not delete \"" + path + L"\", left by a run that was stopped: " +
                   SystemErrorText(GetLastError()));
    }
  }
}

void RemoveInTree(const std::wstring& folder, RunJournal& journal) {
  RemoveIn(folder, journal);
  // SubfoldersOf returns a finished list, so no enumeration stays open while the recursion goes
  // deeper.
  for (const std::wstring& subfolder : SubfoldersOf(folder)) RemoveInTree(subfolder, journal);
}

}  // namespace

void RemoveLeftoverTemporaries(const Terminal& terminal, RunJournal& journal) {
  RemoveIn(terminal.ExpertsFolder(), journal);
  RemoveIn(terminal.LibrariesFolder(), journal);
  // Looks inside each profile's folder, where the chart profiles are; files lying directly in the
  // profiles folder are not looked at.
  for (const std::wstring& profile : SubfoldersOf(terminal.ProfilesFolder())) RemoveIn(profile, journal);
  RemoveIn(PathIn(terminal.dataFolder, kTessalineFolder), journal);
  RemoveIn(PathIn(terminal.dataFolder, kBackupFolders), journal);
  RemoveInTree(PathIn(terminal.dataFolder, kOriginalsFolder), journal);
}

}  // namespace installer
