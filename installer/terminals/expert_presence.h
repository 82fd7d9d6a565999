#pragma once
// Whether an expert runs in a terminal, seen from outside it: an expert that runs with DLL imports
// allowed has its library loaded in the terminal's process, from that terminal's libraries folder.
// The terminal's own log files lag minutes behind; the loaded library is there at once.

#include <windows.h>

#include <string>

#include "core/expert_names.h"
#include "core/refusal.h"
#include "core/terminal_layout.h"

namespace installer {

struct ExpertPresence {
  bool terminalRuns = false;  // a terminal.exe started from the terminal's installation folder runs
  bool expertSeen = false;    // one of them has the side's library loaded from LibrariesFolder()
};

// One look at the terminal's processes.
ExpertPresence ExpertPresenceIn(const Terminal& terminal, Side side);

// Whether the process has loaded a library named `libraryName` (case-blind) from `folder`, the
// folder compared as SameFolder compares folders: the same library name from another folder does
// not count. False when the process cannot be read.
bool LibraryLoadedFrom(DWORD processId, const std::wstring& folder, const std::wstring& libraryName);

}  // namespace installer
