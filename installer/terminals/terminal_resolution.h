#pragma once
// What terminal a folder chosen by the user stands for.

#include <optional>
#include <string>

#include "core/terminal_layout.h"
#include "data_folders.h"

namespace installer {

// In this order: a folder holding MQL4\Libraries is a data folder itself (a portable terminal);
// one holding Experts\Libraries is a classic terminal; one holding terminal.exe is an
// installation whose data folder under the user's application data names it in origin.txt.
// Nothing when the folder is none of these. The terminal's active profile is the one its
// lastprofile.ini names, when that folder exists.
std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder);
// The same with the application-data folder given.
std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder, const std::wstring& applicationData);
// The same with its data folders' origin.txt read already: for resolving many folders.
std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder, const DataFolderOrigins& origins);

// True when both terminals keep their files in one folder, however the two were chosen.
bool SameTerminalFolder(const Terminal& first, const Terminal& second);

}  // namespace installer
