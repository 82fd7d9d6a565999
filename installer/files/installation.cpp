#include "installation.h"

#include <windows.h>

#include <vector>

#include "chart_edits.h"
#include "core/expert_block.h"
#include "core/copy_table.h"
#include "install_error.h"
#include "terminal_resolution.h"

namespace installer {

void InstallIntoTerminals(const InstallationInputs& inputs, const std::string& executableFolder) {
  const Terminal provider = TerminalAt(inputs.providerRoot);
  const Terminal processor = TerminalAt(inputs.processorRoot);
  for (const CopyStep& step : CopyTable(executableFolder, provider, processor)) {
    if (!CopyFileA(step.source.c_str(), step.target.c_str(), FALSE)) throw InstallError(step.failureMessage);
  }

  RemoveExpertFromCharts(provider, kProviderExpertName);
  RemoveExpertFromCharts(provider, kProcessorExpertName);
  RemoveExpertFromCharts(processor, kProcessorExpertName);
  RemoveExpertFromCharts(processor, kProviderExpertName);

  if (inputs.providerChartWanted && inputs.providerChartFile) {
    AddProviderExpert(provider.ChartProfilePath(*inputs.providerChartFile), processor);
  }
  if (inputs.processorChartWanted && inputs.processorChartFile) {
    AddProcessorExpert(processor.ChartProfilePath(*inputs.processorChartFile), processor);
  }
}

std::string RunningExecutableFolder() {
  std::vector<char> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) return ExecutableFolder(std::string_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

}  // namespace installer
