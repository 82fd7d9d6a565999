#pragma once
// Programs that run from a given folder, found in the system's process list.

#include <windows.h>

#include <string>
#include <vector>

namespace installer {

// A running process whose image file is named terminal.exe.
struct RunningTerminalProcess {
  DWORD processId = 0;
  std::wstring image;  // full path of the program file, as the system names it
};

// Every terminal.exe that runs now and can be queried (another user's or a protected one cannot).
std::vector<RunningTerminalProcess> RunningTerminalProcesses();

// Those of them started from <installationFolder>\terminal.exe, compared as in TerminalRunsIn.
std::vector<RunningTerminalProcess> TerminalsRunningIn(const std::wstring& installationFolder);

// True when a running process's image is <installationFolder>\terminal.exe (a trailing backslash
// of the folder is ignored). The image and that file are compared as files (volume serial and
// file index), which also holds across mapped drives and short names; by full path, case-blind,
// when either cannot be opened. Processes that cannot be queried (another user's, a protected
// one) are skipped; without a process list from the system, nothing is found.
bool TerminalRunsIn(const std::wstring& installationFolder);

}  // namespace installer
