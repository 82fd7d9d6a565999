#include "chart_edits.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "profile_file.h"
#include "terminal_resolution.h"

namespace installer {

void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const std::string nameLine = "name=" + expertName;
  for (const std::string& name : ChartProfileNames(terminal)) {
    const std::string path = terminal.ChartProfilePath(name);
    const std::string bytes = ReadProfileBytes(path);
    if (bytes.find(nameLine) == std::string::npos) continue;
    Lines lines = SplitLines(bytes);
    if (RemoveExpertBlock(lines, expertName)) WriteProfile(path, lines);
  }
}

void RemoveExpertFromCharts(const std::string& root, const std::string& expertName) {
  RemoveExpertFromCharts(TerminalAt(root), expertName);
}

namespace {

void AppendBlock(const std::string& chartProfilePath, const Lines& block) {
  Lines lines = ReadProfile(chartProfilePath);
  if (InsertBeforeLastChartEnd(lines, block)) WriteProfile(chartProfilePath, lines);
}

}  // namespace

void AddProviderExpert(const std::string& chartProfilePath, const Terminal& processor) {
  AppendBlock(chartProfilePath, ProviderExpertBlock(processor));
}

void AddProcessorExpert(const std::string& chartProfilePath, const Terminal& processor) {
  AppendBlock(chartProfilePath, ProcessorExpertBlock(processor));
}

void AddProviderExpert(const std::string& chartProfilePath, const std::string& processorRoot) {
  AddProviderExpert(chartProfilePath, TerminalAt(processorRoot));
}

void AddProcessorExpert(const std::string& chartProfilePath, const std::string& processorRoot) {
  AddProcessorExpert(chartProfilePath, TerminalAt(processorRoot));
}

}  // namespace installer
