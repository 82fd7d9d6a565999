#pragma once
// The way back from a run: before a run first changes a file of a terminal, the file's bytes are
// stored in the run's backup folder of that terminal, <terminal folder>\Tessaline\backup\<time>,
// at its path relative to the terminal folder (see core/backup_folders.h). A run that fails
// part-way keeps what it stored, so that every file it changed can be put back by hand.

#include <set>
#include <string>
#include <vector>

#include "core/terminal_layout.h"
#include "run_journal.h"

namespace installer {

class RunBackup {
 public:
  // The run's time stamp is the local time now.
  explicit RunBackup(RunJournal& journal);
  RunBackup(const RunBackup&) = delete;
  RunBackup& operator=(const RunBackup&) = delete;

  // Stores the bytes of `path`, an existing file below terminal.dataFolder, flushed to disk; the
  // first call for a terminal creates its backup folder, notes it last in the run order file and
  // then removes the folders of old runs. Later calls for the same file store nothing: the first
  // original is the one to go back to. Returns
  // the backup folder relative to the terminal folder ("Tessaline\backup\20261214-153000").
  // Throws InstallError when the file cannot be read ("Cannot open file ...") or its copy
  // cannot be written ("Cannot create folder ..." / "Cannot create file ..."): the caller must
  // not change the file then.
  std::wstring SaveOriginal(const Terminal& terminal, const std::wstring& path);

  // Makes the terminal's backup folder for this run now: a run checks that it can be written
  // before it changes anything. Throws InstallError as SaveOriginal does.
  void Prepare(const Terminal& terminal);
  // After a run that completed: old backup folders go, so that a failed run never costs one.
  void Finish();
  // After a run whose every change was put back: its backup folders hold nothing to keep, and
  // Tessaline's folders it made for them go too when they are left empty.
  void Discard();

 private:
  struct TerminalBackup {
    Terminal terminal;
    std::wstring dataFolder;
    std::wstring folder;           // relative to dataFolder; empty until created
    std::set<std::wstring> saved;  // relative paths in upper case
    std::set<std::wstring> made;   // folders made below `folder`, in upper case
  };
  TerminalBackup& BackupOf(const Terminal& terminal);
  void StartFolder(const Terminal& terminal, TerminalBackup& backup);
  // Appends the run to the run order file; returns the backup folders, oldest run first.
  std::vector<std::wstring> NoteRun(const Terminal& terminal, const std::vector<std::wstring>& names,
                                    const std::wstring& newest);
  void RemoveOldFolders(const Terminal& terminal, const std::wstring& backups, const std::vector<std::wstring>& byRun);

  std::wstring stamp_;
  RunJournal& journal_;
  std::vector<TerminalBackup> backups_;
};

}  // namespace installer
