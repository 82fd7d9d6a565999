#pragma once
// After a silent installation that started terminals again: whether their experts now run.

#include <windows.h>

#include "core/command_line.h"
#include "run_log.h"
#include "terminals/expert_watch.h"

namespace installer {

// Watches the command line's two terminals that run now (the run started them again) up to
// `limit` for their experts: what it waits for and each terminal's outcome on standard error as
// it comes, the outcomes in the log. Never changes the run's outcome.
void WatchExpertsStartedAgain(const CommandLine& commandLine, RunLog& log, DWORD limit = kExpertWatchLimit);

}  // namespace installer
