#pragma once
// Every change a run makes to a terminal's files goes through here: each file is saved to the
// run's backup before it changes, each file made new is remembered, so that a run that fails
// part-way can put back exactly what it changed and leave the terminals as they were.

#include <string>
#include <string_view>
#include <vector>

#include "core/messages.h"
#include "core/terminal_layout.h"
#include "run_backup.h"
#include "run_journal.h"

namespace installer {


class RunChanges {
 public:
  RunChanges(RunBackup& backup, RunJournal& journal) : backup_(backup), journal_(journal) {}
  RunChanges(const RunChanges&) = delete;
  RunChanges& operator=(const RunChanges&) = delete;

  // Replaces or creates `path`, below terminal.dataFolder, whole (temporary file and rename).
  // Throws InstallError; the file is then unchanged.
  void Write(const Terminal& terminal, const std::wstring& path, std::string_view bytes);
  // Deletes `path`; throws InstallError ("Cannot delete file ...").
  void Delete(const Terminal& terminal, const std::wstring& path);
  // Renames `path` to `aside`, a name not taken; false when it is taken. Throws InstallError
  // ("Cannot create file ...") for any other failure.
  bool MoveAside(const Terminal& terminal, const std::wstring& path, const std::wstring& aside);

  bool Any() const { return !changes_.empty(); }

  // Puts back every change and forgets them: first deletes what the run placed, which frees room,
  // then puts back what it replaced, retrying for a moment what a lock or a full disk refused.
  // Tessaline's own files (the record, the originals) are put back last, and only in terminals
  // where everything else came back: elsewhere they are what names and holds the files still
  // to put back. Returns what could not be put back.
  std::vector<messages::NotPutBack> Undo();

  // For a failure after changes began: puts everything back, and the run's backup away when
  // nothing is left to restore by hand. The second line of the failure's message.
  std::wstring PutBack(const std::wstring& allBack);

 private:
  struct Change {
    std::wstring path;
    std::wstring copy;  // the file before the run; empty when the run made it
    std::wstring dataFolder;
    std::wstring movedFrom;  // a file renamed to `path`: renamed back
  };
  // Saves the file to the backup unless the run made it; the change to undo.
  Change Before(const Terminal& terminal, const std::wstring& path);
  void UndoOne(const Change& change);
  // Undoes each, retrying those that fail for a moment; returns those that still fail.
  std::vector<const Change*> UndoWithRetries(std::vector<const Change*> pending);

  RunBackup& backup_;
  RunJournal& journal_;
  std::vector<Change> changes_;
};

}  // namespace installer
