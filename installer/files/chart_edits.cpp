#include "chart_edits.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "profile_file.h"

namespace installer {

void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const std::string nameLine = "name=" + expertName;
  const std::wstring folder = terminal.ActiveProfileFolder();
  for (const std::wstring& name : ChartProfileNames(folder)) {
    const std::wstring path = PathIn(folder, name);
    const std::string bytes = ReadProfileBytes(path);
    if (bytes.find(nameLine) == std::string::npos) continue;
    Lines lines = SplitLines(bytes);
    if (RemoveExpertBlock(lines, expertName)) WriteProfile(path, lines);
  }
}

namespace {

void AppendBlock(const std::wstring& chartProfilePath, const Lines& block) {
  Lines lines = ReadProfile(chartProfilePath);
  if (InsertBeforeLastChartEnd(lines, block)) WriteProfile(chartProfilePath, lines);
}

}  // namespace

void AddProviderExpert(const std::wstring& chartProfilePath, const std::string& queueFolder) {
  AppendBlock(chartProfilePath, ProviderExpertBlock(queueFolder));
}

void AddProcessorExpert(const std::wstring& chartProfilePath, const std::string& queueFolder) {
  AppendBlock(chartProfilePath, ProcessorExpertBlock(queueFolder));
}

}  // namespace installer
