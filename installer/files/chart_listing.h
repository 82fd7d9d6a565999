#pragma once
// Which chart profiles a terminal has, and the charts a list offers from them. All throw
// InstallError with the user-facing message. The overloads taking a root work on the terminal
// that root resolves to (TerminalAt).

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

// Calls `add` for each listable chart of the terminal, in the file system's order.
// A profile that cannot be read throws after the charts before it were added.
void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add);
void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add);

}  // namespace installer
