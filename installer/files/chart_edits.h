#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.

#include <string>

#include "../core/terminal_layout.h"
#include "run_backup.h"
#include "run_journal.h"

namespace installer {

// Every profile they rewrite is saved to `backup` first.

// For every chart profile of every profile folder of the terminal (the active one first), removes
// the first block of `firstExpert`, then the first block of `secondExpert`. Each profile is read
// once; profiles that need no change are not rewritten.
void RemoveExpertsFromCharts(const Terminal& terminal, const std::string& firstExpert,
                             const std::string& secondExpert, RunBackup& backup, RunJournal& journal);

// Append a block whose queue folder is `queueFolder`, as written into profiles
// (QueueFolderProfileText), to a chart profile of the terminal.
void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                       RunBackup& backup, RunJournal& journal);
void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                        RunBackup& backup, RunJournal& journal);

}  // namespace installer
