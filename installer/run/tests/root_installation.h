#pragma once
// The run and the chart edits as tests call them: on roots as typed, with no journal.

#include <optional>
#include <string>

#include "core/terminal_layout.h"

namespace installer {

struct InstallationInputs {
  std::wstring providerRoot;
  std::wstring processorRoot;
  bool providerChartWanted = true;
  std::optional<std::wstring> providerChartFile;  // profile file name of the chosen chart, if any
  bool processorChartWanted = true;
  std::optional<std::wstring> processorChartFile;
};

// The terminal a root resolves to, or a classic terminal at the root: tests lay out bare folders.
Terminal TerminalAt(const std::wstring& root);

// The run on the terminals both roots resolve to (TerminalAt), without the checks before it.
void InstallIntoTerminals(const InstallationInputs& inputs, const std::wstring& executableFolder);
// The same; the message of the run's error, "" when it installs.
std::wstring InstallationMessage(const InstallationInputs& inputs, const std::wstring& executableFolder);

// One expert's pass over every profile of the terminal.
void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName);

void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder);
void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder);

}  // namespace installer
