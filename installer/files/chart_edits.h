#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.

#include <string>
#include <vector>

#include "../core/terminal_layout.h"
#include "run_backup.h"
#include "run_journal.h"

namespace installer {

// Every profile they rewrite is saved to `backup` first.

// For every chart profile of every profile folder of the terminal (the active one first), removes
// the first block of each expert, in the order given. Each profile is read once; profiles that
// need no change are not rewritten.
void RemoveExpertsFromCharts(const Terminal& terminal, const std::vector<std::string>& expertNames,
                             RunBackup& backup, RunJournal& journal);

// Append a block whose queue folder is `queueFolder`, as written into profiles
// (QueueFolderProfileText), to a chart profile of the terminal.
void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                       RunBackup& backup, RunJournal& journal);
void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                        RunBackup& backup, RunJournal& journal);

}  // namespace installer
