#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.

#include <string>
#include <vector>

#include "../core/terminal_layout.h"
#include "run_journal.h"

namespace installer {

// For every chart profile of every profile folder of the terminal (the active one first), removes
// the first block of each expert, in the order given. Each profile is read once; profiles that
// need no change are not rewritten.
void RemoveExpertsFromCharts(const Terminal& terminal, const std::vector<std::string>& expertNames,
                             RunJournal& journal);

// Append a block whose queue folder is `queueFolder`, as written into profiles
// (QueueFolderProfileText).
void AddProviderExpert(const std::wstring& chartProfilePath, const std::string& queueFolder, RunJournal& journal);
void AddProcessorExpert(const std::wstring& chartProfilePath, const std::string& queueFolder, RunJournal& journal);

}  // namespace installer
