#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.
// The overloads taking a root work on the terminal that root resolves to (TerminalAt).

#include <string>

#include "../core/terminal_layout.h"

namespace installer {

// For every chart profile of the terminal, removes the first block of the expert.
// Profiles that need no change are not rewritten.
void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName);
void RemoveExpertFromCharts(const std::string& root, const std::string& expertName);

// Append a block whose queue folder is the processor terminal's.
void AddProviderExpert(const std::string& chartProfilePath, const Terminal& processor);
void AddProcessorExpert(const std::string& chartProfilePath, const Terminal& processor);
void AddProviderExpert(const std::string& chartProfilePath, const std::string& processorRoot);
void AddProcessorExpert(const std::string& chartProfilePath, const std::string& processorRoot);

}  // namespace installer
