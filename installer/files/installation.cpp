#include "installation.h"

#include <windows.h>

#include "chart_edits.h"
#include "core/copy_table.h"
#include "core/expert_block.h"
#include "install_error.h"
#include "queue_folder_text.h"
#include "terminal_resolution.h"
#include "win32/long_path.h"

namespace installer {

void InstallIntoTerminals(const InstallationInputs& inputs, const std::wstring& executableFolder) {
  const Terminal provider = TerminalAt(inputs.providerRoot);
  const Terminal processor = TerminalAt(inputs.processorRoot);
  const std::string queueFolder = QueueFolderProfileText(processor);  // refuses before anything changes

  for (const CopyStep& step : CopyTable(executableFolder, provider, processor)) {
    if (!CopyFileW(win32::LongPath(step.source).c_str(), win32::LongPath(step.target).c_str(), FALSE)) {
      throw InstallError(step.failureMessage);
    }
  }

  RemoveExpertFromCharts(provider, kProviderExpertName);
  RemoveExpertFromCharts(provider, kProcessorExpertName);
  RemoveExpertFromCharts(processor, kProcessorExpertName);
  RemoveExpertFromCharts(processor, kProviderExpertName);

  if (inputs.providerChartWanted && inputs.providerChartFile) {
    AddProviderExpert(provider.ChartProfilePath(*inputs.providerChartFile), queueFolder);
  }
  if (inputs.processorChartWanted && inputs.processorChartFile) {
    AddProcessorExpert(processor.ChartProfilePath(*inputs.processorChartFile), queueFolder);
  }
}

std::wstring RunningExecutableFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    // A full buffer means the name was cut.
    if (length < path.size()) return ExecutableFolder(win32::DisplayPath(path.substr(0, length)));
    path.resize(path.size() * 2);
  }
}

}  // namespace installer
