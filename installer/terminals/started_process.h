#pragma once
// How a running program was started, read from the process itself, so that it can be started
// again the same way after it was closed.

#include <windows.h>

#include <optional>
#include <string>

namespace installer {

struct ProcessStart {
  std::wstring program;        // the program file
  std::wstring commandLine;    // whole, program name included, as the process got it
  std::wstring workingFolder;  // its current folder now, as the system keeps it
};

// Read from the process's parameters (the command line and current folder the system handed it).
// Nothing when the process cannot be opened or read: another user's, or one of another pointer
// size than ours.
std::optional<ProcessStart> HowStarted(HANDLE process, const std::wstring& program);

// Starts the program again as it was started; the system's reason when it cannot be started.
std::optional<std::wstring> StartAgain(const ProcessStart& start);

}  // namespace installer
