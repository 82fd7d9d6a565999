#pragma once
// The terminals of this computer, for those who must name one: the list of installed programs'
// entries whose InstallLocation holds terminal.exe, the installation folders that the data folders
// under the user's application data name in origin.txt while terminal.exe is still there, and
// the terminal.exe programs that run now (portable ones too). Each terminal comes once, however
// many ways it was found: compared as SameFolder compares folders.

#include <string>
#include <vector>

#include "core/terminal_list.h"

namespace installer {

// Each one as the wizard would take its installation folder: its layout, data folder and active
// profile as ResolveTerminal finds them. An installation whose data folder cannot be found (a
// terminal that never ran) is listed without one.
std::vector<FoundTerminal> TerminalsFound();
// The same with the application-data folder given ("" for none).
std::vector<FoundTerminal> TerminalsFound(const std::wstring& applicationData);

}  // namespace installer
