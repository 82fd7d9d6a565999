#include "chart_profiles.h"

#include <windows.h>

#include "core/expert_block.h"
#include "core/install_plan.h"
#include "profile_file.h"
#include "win_handles.h"

namespace installer {

std::vector<std::string> ChartProfileNames(const std::string& root) {
  std::vector<std::string> names;
  // Gathered first: the enumeration is closed before any profile is rewritten beside it.
  for (FindEnumeration entries(root + "\\Profiles\\Default\\*.chr"); entries.Current(); entries.Next()) {
    const WIN32_FIND_DATAA& entry = *entries.Current();
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    names.emplace_back(entry.cFileName);
  }
  return names;
}

void RemoveExpertFromCharts(const std::string& root, const std::string& expertName) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const std::string nameLine = "name=" + expertName;
  for (const std::string& name : ChartProfileNames(root)) {
    const std::string path = ChartProfilePath(root, name);
    const std::string bytes = ReadProfileBytes(path);
    if (bytes.find(nameLine) == std::string::npos) continue;
    Lines lines = SplitLines(bytes);
    if (RemoveExpertBlock(lines, expertName)) WriteProfile(path, lines);
  }
}

namespace {

void AppendBlock(const std::string& chartProfilePath, const Lines& block) {
  Lines lines = ReadProfile(chartProfilePath);
  if (InsertBeforeLastChartEnd(lines, block)) WriteProfile(chartProfilePath, lines);
}

}  // namespace

void AddProviderExpert(const std::string& chartProfilePath, const std::string& processorRoot) {
  AppendBlock(chartProfilePath, ProviderExpertBlock(processorRoot));
}

void AddProcessorExpert(const std::string& chartProfilePath, const std::string& processorRoot) {
  AppendBlock(chartProfilePath, ProcessorExpertBlock(processorRoot));
}

void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add) {
  for (const std::string& name : ChartProfileNames(root)) {
    const std::optional<std::string> symbol = FindChartSymbol(ReadProfile(ChartProfilePath(root, name)));
    if (symbol) add(ChartChoice{ChartEntryText(*symbol, name), name});
  }
}

bool IsTerminalRoot(const std::string& root) {
  const DWORD attributes = GetFileAttributesA((root + "\\Experts\\Libraries").c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace installer
