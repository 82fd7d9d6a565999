#pragma once
// The installation run, callable without a window.

#include <optional>
#include <string>

namespace installer {

struct InstallationInputs {
  std::wstring providerRoot;
  std::wstring processorRoot;
  bool providerChartWanted = true;
  std::optional<std::wstring> providerChartFile;  // profile file name of the chosen chart, if any
  bool processorChartWanted = true;
  std::optional<std::wstring> processorChartFile;
};

// Works on the terminals both roots resolve to (TerminalAt). Checks that the queue folder can be
// written into profiles, then copies the package files, removes old expert blocks from both
// terminals and appends the new blocks to the charts both wanted and chosen. Stops at the first
// failure with an InstallError.
void InstallIntoTerminals(const InstallationInputs& inputs, const std::wstring& executableFolder);

// Folder of the running executable (the package's Files folder is below it), at any length.
std::wstring RunningExecutableFolder();

}  // namespace installer
