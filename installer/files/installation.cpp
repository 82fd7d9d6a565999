#include "installation.h"

#include <windows.h>

#include <vector>

#include "chart_profiles.h"
#include "core/expert_block.h"
#include "core/install_plan.h"
#include "install_error.h"

namespace installer {

void RunInstallation(const InstallationInputs& inputs, const std::string& executableFolder) {
  for (const CopyStep& step : CopyTable(executableFolder, inputs.providerRoot, inputs.processorRoot)) {
    if (!CopyFileA(step.source.c_str(), step.target.c_str(), FALSE)) throw InstallError(step.failureMessage);
  }

  RemoveExpertFromCharts(inputs.providerRoot, kProviderExpertName);
  RemoveExpertFromCharts(inputs.providerRoot, kProcessorExpertName);
  RemoveExpertFromCharts(inputs.processorRoot, kProcessorExpertName);
  RemoveExpertFromCharts(inputs.processorRoot, kProviderExpertName);

  if (inputs.providerChartWanted && inputs.providerChartFile) {
    AddProviderExpert(ChartProfilePath(inputs.providerRoot, *inputs.providerChartFile), inputs.processorRoot);
  }
  if (inputs.processorChartWanted && inputs.processorChartFile) {
    AddProcessorExpert(ChartProfilePath(inputs.processorRoot, *inputs.processorChartFile), inputs.processorRoot);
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
