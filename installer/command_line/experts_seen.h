#pragma once
// After a silent installation: whether the experts now run, and what is left to do.

#include <windows.h>

#include "core/command_line.h"
#include "run_log.h"
#include "terminals/expert_watch.h"

namespace installer {

// How long the watch after a run lasts: kExpertWatchLimit. installer.exe's test twin takes it
// from its environment, so that tests need not wait a minute.
DWORD ExpertWatchLimit();

// When the run started terminals again, watches the command line's two terminals that run now up
// to `limit` for their experts: what it waits for and each terminal's outcome on standard error as
// it comes. Then the log says what is left for each terminal, folders whole. Never changes the
// run's outcome.
void TellWhatIsLeft(const CommandLine& commandLine, bool startedAgain, RunLog& log, DWORD limit);

}  // namespace installer
