#pragma once

#include "core/command_line.h"

namespace installer {

// The folders and the log of a command line as full paths, against the current folder and
// drive as the system expands them: what goes into profiles, the log and the list of installed
// programs must not depend on where the run was started from.
CommandLine WithFullPaths(CommandLine commandLine);

}  // namespace installer
