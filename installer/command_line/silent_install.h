#pragma once
// An installation from the command line: no window, no message box; the outcome is the exit code.

#include <string>

#include "core/command_line.h"

namespace installer {

// Does what "Next" on the options page does, with the same checks and messages, for the
// folders and charts the command line names. The message of a refusal goes to the log and to a
// redirected standard error. Returns an ExitCode.
int InstallSilently(const CommandLine& commandLine, const std::wstring& executableFolder);

// The same run's plan on standard output (run/plan_text.h), changing nothing: no file, no entry,
// no terminal closed, no log. A refusal goes to standard error with the run's exit code.
int PrintInstallationPlan(const CommandLine& commandLine, const std::wstring& executableFolder);

}  // namespace installer
