#pragma once
// Where a run's log may not be: inside the package or a folder of a terminal that the run reads
// or writes, the log would append to a chart, an expert or the install record.

#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"

namespace installer {

// The sentence for a bad command line when the log lies in one of those folders (compared as
// folders, so short names and other spellings count); nothing otherwise or without a log.
// Folders that are no terminal are left to the run's own refusal.
std::optional<std::wstring> LogLocationProblem(const CommandLine& commandLine, const std::wstring& executableFolder);

}  // namespace installer
