/*
 * Checks a plan of file changes and then carries it out, changing nothing until the check has
 * passed the whole plan. The check and the apply phase walk the same list in the plan's order and
 * share no state but the plan and the journal, so the caller runs the check first. While applying,
 * each change goes through one object that remembers how to undo it. A failure of a package copy
 * is first reworded with its step's message, then every failure gets its terminal's name and the
 * outcome of putting things back.
 */
#include "run_plan.h"

#include <windows.h>

#include "core/messages.h"
#include "files/file_kinds.h"
#include "files/folder_tree.h"
#include "files/install_error.h"
#include "install_record_file.h"
#include "leftover_temporaries.h"
#include "files/profile_file.h"
#include "run_backup.h"
#include "run_changes.h"
#include "files/system_error.h"
#include "files/writable_file.h"

namespace installer {

namespace {

// The box keeps the step's fixed sentence; standard error and the log get the file, the terminal
// and the system's reason beside it.
InstallError CopyFailure(const PlannedChange::CopyOrigin& step, const std::wstring& path, const Terminal& terminal,
                         const std::wstring& reason, RunJournal& journal) {
  // The note names the step's target, while the error carries the path that failed; the two differ
  // when the failure came from another file of the same step.
  journal.Note(step.failureMessage + L" to \"" + step.target + L"\": " + reason);
  return InstallError(step.failureMessage, path, reason, terminal.installationFolder);
}

// The failure with its file named as one of the terminal that holds it.
InstallError NamingTerminal(const InstallError& error, const std::vector<Terminal>& terminals) {
  // The first terminal whose data folder holds the path wins. An error without a path, or with one
  // outside every data folder, comes back as it was.
  for (const Terminal& terminal : terminals) {
    if (!error.Path().empty() && RelativeToFolder(terminal.dataFolder, error.Path())) {
      return error.InTerminal(terminal.installationFolder);
    }
  }
  return error;
}

// Carries out one change. Each note follows its change, so a change that throws leaves no line
// claiming it was done.
void Make(const PlannedChange& change, const Terminal& terminal, RunChanges& changes, RunJournal& journal) {
  using Kind = PlannedChange::Kind;
  // The folders come first because the write below needs its parent folder to exist.
  if (!change.foldersBelow.empty()) CreateFoldersBelow(terminal.dataFolder, change.foldersBelow);
  switch (change.kind) {
    case Kind::SetAsideRecord:
      KeepRecordAside(terminal, change.trustedSections, changes, journal);
      return;
    case Kind::Delete:
      changes.Delete(terminal, change.path);
      journal.Note(L"Deleted \"" + change.path + L"\"");
      return;
    case Kind::KeepOriginal:
      // The bytes are read now, not when planning, so this change must stand before the one that
      // replaces the file; after it, the package's bytes would be kept as the original.
      changes.Write(terminal, change.path, ReadProfileBytes(change.from));
      journal.Note(L"Kept \"" + change.from + L"\" as its original \"" + change.path + L"\"");
      return;
    case Kind::PutBack:
      // Replaced in one rename, so that the terminal never lacks the file.
      changes.Write(terminal, change.path, ReadProfileBytes(change.from));
      journal.Note(L"Put back \"" + change.path + L"\" from \"" + change.from + L"\"");
      return;
    case Kind::WriteRecord:
      changes.Write(terminal, change.path, change.bytes);
      journal.Note(L"Recorded what is placed in \"" + change.path + L"\"");
      return;
    case Kind::Edit:
      changes.Write(terminal, change.path, change.bytes);
      journal.Note(L"Changed \"" + change.path + L"\"");
      return;
    // Both kinds read the copy step without testing for it, so a plan must fill it in for them.
    case Kind::Copy:
    case Kind::Replace:
      changes.Write(terminal, change.path, change.bytes);
      journal.Note(L"Copied \"" + change.copy->source + L"\" to \"" + change.path + L"\"");
      return;
  }
}

}  // namespace

void CheckPlan(const RunPlan& plan, RunJournal& journal) {
  for (const PlannedChange& change : plan.changes) {
    if (change.check == PlannedChange::Check::No) continue;
    // With IfThere an absent file is passed over, as nothing stands in the way of creating it;
    // with Always the question is asked even then.
    if (change.check == PlannedChange::Check::IfThere && !IsFile(change.path)) continue;
    const std::optional<DWORD> error = WhyNotReplaceable(change.path);
    if (!error) continue;
    if (change.copy) {
      throw CopyFailure(*change.copy, change.path, plan.terminals[change.terminal], SystemErrorText(*error), journal);
    }
    throw change.kind == PlannedChange::Kind::Delete ? CannotDeleteFile(change.path, *error)
                                                     : CannotCreateFile(change.path, *error);
  }
}

void ApplyPlan(const RunPlan& plan, RunJournal& journal) {
  // Runs before the test for an empty plan, so terminals are swept even when there is nothing to
  // change.
  for (const Terminal& terminal : plan.terminals) RemoveLeftoverTemporaries(terminal, journal);
  // Nothing to change: not even a backup folder to make.
  if (plan.changes.empty()) return;
  RunBackup backup(journal);
  RunChanges changes(backup, journal);
  try {
    // Every terminal's backup is prepared before the first change to any of them.
    for (const Terminal& terminal : plan.terminals) backup.Prepare(terminal);
    for (const PlannedChange& change : plan.changes) {
      const Terminal& terminal = plan.terminals[change.terminal];
      try {
        Make(change, terminal, changes, journal);
      } catch (const InstallError& error) {
        // Both this rethrow and the reworded error below leave the inner handler and land in the
        // outer one, which does the undoing.
        if (!change.copy) throw;
        // The file it failed on may be the original's copy rather than the target.
        throw CopyFailure(*change.copy, error.Path().empty() ? change.copy->target : error.Path(), terminal,
                          error.Path().empty() ? error.Message() : error.Reason(), journal);
      }
    }
  } catch (const InstallError& error) {
    // The undoing happens while the error is being built, when the changes and the backup still
    // exist.
    throw NamingTerminal(error, plan.terminals).FollowedBy(changes.PutBack(plan.allBack));
  }
  backup.Finish();
}

}  // namespace installer
