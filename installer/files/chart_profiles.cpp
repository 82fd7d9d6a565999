/*
 * Lists a terminal's chart profiles and edits the expert blocks in them. Edits read a profile into
 * lines, change the lines and write the file back only if something changed. Removal goes through
 * the profiles that ChartProfileNames returns; adding touches the single profile whose path is
 * given. Overloads taking a root resolve it with TerminalAt and forward to the Terminal versions,
 * so the work itself is written once.
 */
#include "chart_profiles.h"

#include <windows.h>

#include "core/expert_block.h"
#include "profile_file.h"
#include "terminal_resolution.h"
#include "win32/find_enumeration.h"

namespace installer {

std::vector<std::string> ChartProfileNames(const Terminal& terminal) {
  std::vector<std::string> names;
  // Gathered first: the enumeration is closed before any profile is rewritten beside it.
  for (win32::FindEnumeration entries(terminal.ProfilesFolder() + "\\*.chr"); entries.Current(); entries.Next()) {
    const WIN32_FIND_DATAA& entry = *entries.Current();
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    names.emplace_back(entry.cFileName);
  }
  return names;
}

std::vector<std::string> ChartProfileNames(const std::string& root) { return ChartProfileNames(TerminalAt(root)); }

void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const std::string nameLine = "name=" + expertName;
  for (const std::string& name : ChartProfileNames(terminal)) {
    const std::string path = terminal.ChartProfilePath(name);
    const std::string bytes = ReadProfileBytes(path);
    // A cheap filter that may let too much through: "name=Foo" also matches "name=FooBar".
    // RemoveExpertBlock has the last word.
    if (bytes.find(nameLine) == std::string::npos) continue;
    Lines lines = SplitLines(bytes);
    // The result tells whether a block was really taken out; without one the file keeps its bytes
    // and its timestamp.
    if (RemoveExpertBlock(lines, expertName)) WriteProfile(path, lines);
  }
}

void RemoveExpertFromCharts(const std::string& root, const std::string& expertName) {
  RemoveExpertFromCharts(TerminalAt(root), expertName);
}

namespace {

void AppendBlock(const std::string& chartProfilePath, const Lines& block) {
  Lines lines = ReadProfile(chartProfilePath);
  // When no place for the block is found, the profile is not written at all.
  if (InsertBeforeLastChartEnd(lines, block)) WriteProfile(chartProfilePath, lines);
}

}  // namespace

// The profile belongs to the chart that gets the expert, whereas `processor` only supplies what
// the block says; the two may be different terminals.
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

void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add) {
  for (const std::string& name : ChartProfileNames(terminal)) {
    // Reading may throw; charts already passed to `add` stay with the caller.
    const std::optional<std::string> symbol = FindChartSymbol(ReadProfile(terminal.ChartProfilePath(name)));
    if (symbol) add(ChartChoice{ChartEntryText(*symbol, name), name});
  }
}

void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add) {
  ListCharts(TerminalAt(root), add);
}

// Asks ResolveTerminal, which reports failure by an empty result, so a wrong folder gives false.
bool IsTerminalRoot(const std::string& root) { return ResolveTerminal(root).has_value(); }

}  // namespace installer
