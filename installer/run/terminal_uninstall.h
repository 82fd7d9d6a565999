#pragma once
// One terminal's way back from installations: removes what Tessaline placed in it and puts back
// what it replaced. Refusals are the caller's, before it calls: a folder that is no terminal
// (ResolveTerminal), a terminal that runs (TerminalRunsIn).

#include "core/terminal_layout.h"
#include "core/uninstall_message.h"
#include "run_notes.h"
#include "run_plan.h"

namespace installer {

// Removes the blocks of both experts from every chart profile of every profile folder (the rule
// of ProfileEdits::RemoveExperts), saving each file it changes to a backup folder as a run does.
// Then, for each file of the install record: one that still holds its recorded bytes is deleted,
// or replaced by its original from the backup folder the record names; one changed since
// installing stays and is listed, and so is one whose original is no longer in its backup; one
// already gone is fine. Deletes the record at the end; the backup folders stay, they are the
// trader's. All or nothing: everything is decided and checked first, and when a change still
// fails, every change is put back before the InstallError (its message's second line says so).
UninstallResult UninstallFromTerminal(const Terminal& terminal, RunNotes& journal);

// The plan of UninstallFromTerminal, changing nothing: edits of the profiles, then each placed
// file deleted or put back, then the record deleted; the result tells what stays and whether
// anything of Tessaline's is there. Throws InstallError as it does, an untrusted record included.
struct TerminalUninstallPlan {
  RunPlan plan;  // one terminal
  UninstallResult result;
};
TerminalUninstallPlan PlanUninstallFromTerminal(const Terminal& terminal, RunNotes& journal);

}  // namespace installer
