#include "chart_edits.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "profile_file.h"
#include "profile_folders.h"

namespace installer {

namespace {

void Write(const std::wstring& path, const Lines& lines, RunJournal& journal) {
  WriteProfile(path, lines);
  journal.Note(L"Changed \"" + path + L"\"");
}

}  // namespace

void RemoveExpertsFromCharts(const Terminal& terminal, const std::vector<std::string>& expertNames,
                             RunJournal& journal) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const auto named = [&expertNames](const std::string& bytes) {
    for (const std::string& expert : expertNames) {
      if (bytes.find("name=" + expert) != std::string::npos) return true;
    }
    return false;
  };
  for (const std::wstring& folder : ProfileFolders(terminal)) {
    for (const std::wstring& name : ChartProfileNames(folder)) {
      const std::wstring path = PathIn(folder, name);
      const std::string bytes = ReadProfileBytes(path);
      if (!named(bytes)) continue;
      Lines lines = SplitLines(bytes);
      bool removed = false;
      for (const std::string& expert : expertNames) removed = RemoveExpertBlock(lines, expert) || removed;
      if (removed) Write(path, lines, journal);
    }
  }
}

namespace {

void AppendBlock(const std::wstring& chartProfilePath, const Lines& block, RunJournal& journal) {
  Lines lines = ReadProfile(chartProfilePath);
  if (InsertBeforeLastChartEnd(lines, block)) Write(chartProfilePath, lines, journal);
}

}  // namespace

void AddProviderExpert(const std::wstring& chartProfilePath, const std::string& queueFolder, RunJournal& journal) {
  AppendBlock(chartProfilePath, ProviderExpertBlock(queueFolder), journal);
}

void AddProcessorExpert(const std::wstring& chartProfilePath, const std::string& queueFolder, RunJournal& journal) {
  AppendBlock(chartProfilePath, ProcessorExpertBlock(queueFolder), journal);
}

}  // namespace installer
