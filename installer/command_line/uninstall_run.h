#pragma once
// Taking Tessaline out of terminals again, from the command line or the list of installed programs.

#include "core/command_line.h"

namespace installer {

// Asks first unless silent; refuses as TerminalsToUninstall does; then uninstalls each terminal
// given and removes their entries from the list of installed programs. The outcome goes to a
// message box (unless silent), the log and a redirected standard error. Returns the ExitCode:
// removed, or refused, failed or not confirmed.
int UninstallFromCommandLine(const CommandLine& commandLine);

}  // namespace installer
