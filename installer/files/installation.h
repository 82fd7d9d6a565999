#pragma once
// The installation run, callable without a window.

#include <optional>
#include <string>

namespace installer {

struct InstallationInputs {
  std::string providerRoot;
  std::string processorRoot;
  bool providerChartWanted = true;
  std::optional<std::string> providerChartFile;  // profile file name of the chosen chart, if any
  bool processorChartWanted = true;
  std::optional<std::string> processorChartFile;
};

// Works on the terminals both roots resolve to (TerminalAt). Copies the package files, removes old
// expert blocks from both terminals and appends the new blocks to the charts both wanted and
// chosen. Stops at the first failure with an InstallError.
void InstallIntoTerminals(const InstallationInputs& inputs, const std::string& executableFolder);

// Folder of the running executable (the package's Files folder is below it).
std::string RunningExecutableFolder();

}  // namespace installer
