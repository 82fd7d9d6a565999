#pragma once
// A run in three phases, installation and uninstallation alike. Planning reads and decides and
// changes nothing: its result is this value. CheckPlan asks of every file the plan replaces or
// deletes whether it can be changed now, before the first change. ApplyPlan makes the changes in
// order, each through the run's changes, and puts every one back when a later one fails.

#include <optional>
#include <string>
#include <vector>

#include "core/kept_inputs.h"
#include "core/terminal_layout.h"
#include "run_notes.h"

namespace installer {

// One change of a file below a terminal's data folder.
struct PlannedChange {
  enum class Kind {
    Copy,          // a package file placed where there was none
    Replace,       // a package file over the file there; `from` names where that one is kept
    KeepOriginal,  // the file at `from` copied to `path` before the package replaces it
    Edit,          // a chart profile rewritten
    WriteRecord,   // the install record
    SetAsideRecord,  // an untrusted record renamed aside, never deleted
    Delete,        // a placed file, or the record, removed by the uninstallation
    PutBack,       // a replaced file's original, from `from`, over the placed file
  };
  // Whether the check phase asks if the file can be replaced or deleted now.
  enum class Check { No, IfThere, Always };

  Kind kind;
  std::size_t terminal;  // index into RunPlan::terminals
  std::wstring path;
  std::string bytes;     // Copy, Replace, Edit, WriteRecord: the new content
  std::wstring from;     // KeepOriginal, PutBack: the file whose bytes are written, read when applied
  std::wstring foldersBelow;  // made below the data folder first, relative to it
  Check check = Check::No;
  // A package copy's step (core/copy_table.h): its failures carry the step's message.
  struct CopyOrigin {
    std::wstring source, target, failureMessage;  // "Can not copy Vantrel.ex4"
  };
  std::optional<CopyOrigin> copy;
  std::size_t trustedSections = 0;  // SetAsideRecord: what the fresh record keeps of it
  // Edit: how the profile changes.
  int blocksRemoved = 0;
  std::string expertAdded;
  std::wstring chartAdded;
  std::vector<KeptInput> inputsKept;  // the trader's values the added block carries
};

struct RunPlan {
  std::vector<Terminal> terminals;
  std::vector<PlannedChange> changes;
  std::wstring allBack;  // what a failure adds once every change is put back
};

// Throws what applying would throw for the first file, in the plan's order, that cannot be
// replaced or deleted now (read-only, held open by another program). Changes nothing.
void CheckPlan(const RunPlan& plan, RunNotes& journal);

// Sweeps each terminal's leftover temporary files, then makes the changes in order, each file saved
// to the run's backup first. A change that fails puts back every earlier one and throws the
// failure, its file named as one of its terminal, followed by what was put back. A plan without
// changes makes no backup.
void ApplyPlan(const RunPlan& plan, RunNotes& journal);

}  // namespace installer
