#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.
// The overloads taking a root work on the terminal that root resolves to (TerminalAt).

#include <functional>
#include <string>
#include <vector>

#include "../core/chart_entry.h"
#include "../core/terminal_layout.h"

namespace installer {

// Names of the files (not folders) matching *.chr in the terminal's profiles folder, in the file
// system's order.
std::vector<std::string> ChartProfileNames(const Terminal& terminal);
std::vector<std::string> ChartProfileNames(const std::string& root);

// For every chart profile of the terminal, removes the first block of the expert.
// Profiles that need no change are not rewritten.
void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName);
void RemoveExpertFromCharts(const std::string& root, const std::string& expertName);

// Append a block whose queue folder is the processor terminal's.
void AddProviderExpert(const std::string& chartProfilePath, const Terminal& processor);
void AddProcessorExpert(const std::string& chartProfilePath, const Terminal& processor);
void AddProviderExpert(const std::string& chartProfilePath, const std::string& processorRoot);
void AddProcessorExpert(const std::string& chartProfilePath, const std::string& processorRoot);

// Calls `add` for each listable chart of the terminal, in the file system's order.
// A profile that cannot be read throws after the charts before it were added.
void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add);
void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add);

// True when the folder resolves to a terminal of either layout.
bool IsTerminalRoot(const std::string& root);

}  // namespace installer
