#pragma once
// Edits of a terminal's chart profiles. All throw InstallError with the user-facing message.

#include <functional>
#include <string>
#include <vector>

#include "../core/chart_entry.h"

namespace installer {

// Names of the files (not folders) matching <root>\Profiles\Default\*.chr, in the file system's
// order.
std::vector<std::string> ChartProfileNames(const std::string& root);

// For every file of <root>\Profiles\Default\*.chr, removes the first block of the expert.
// Profiles that need no change are not rewritten.
void RemoveExpertFromCharts(const std::string& root, const std::string& expertName);

void AddProviderExpert(const std::string& chartProfilePath, const std::string& processorRoot);
void AddProcessorExpert(const std::string& chartProfilePath, const std::string& processorRoot);

// Calls `add` for each listable chart of the terminal at root, in the file system's order.
// A profile that cannot be read throws after the charts before it were added.
void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add);

// True when root + "\Experts\Libraries" exists and is a folder.
bool IsTerminalRoot(const std::string& root);

}  // namespace installer
