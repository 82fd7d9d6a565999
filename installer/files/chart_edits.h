#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.

#include <string>

#include "../core/terminal_layout.h"

namespace installer {

// For every chart profile of the terminal, removes the first block of the expert.
// Profiles that need no change are not rewritten.
void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName);

// Append a block whose queue folder is `queueFolder`, as written into profiles
// (QueueFolderProfileText).
void AddProviderExpert(const std::wstring& chartProfilePath, const std::string& queueFolder);
void AddProcessorExpert(const std::wstring& chartProfilePath, const std::string& queueFolder);

}  // namespace installer
