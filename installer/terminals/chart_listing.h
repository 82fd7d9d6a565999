#pragma once
// Which chart profiles a terminal has, and the charts a list offers from them. All throw
// InstallError with the user-facing message.

#include <functional>
#include <string>
#include <vector>

#include "core/chart_entry.h"
#include "core/terminal_layout.h"

namespace installer {

// Names of the files (not folders) whose long names end in ".chr" in a profile folder, in the file
// system's order: "chart00.chr_old" is a trader's copy, not a chart. A missing folder has none;
// one that cannot be listed throws.
std::vector<std::wstring> ChartProfileNames(const std::wstring& profileFolder);

// Calls `add` for each listable chart of the terminal's active profile, in the file system's
// order. A profile that cannot be read throws after the charts before it were added.
void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add);

}  // namespace installer
