#include "chart_edits.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "profile_file.h"
#include "profile_folders.h"

namespace installer {

namespace {

void Write(const Terminal& terminal, const std::wstring& path, const Lines& lines, RunBackup& backup,
           RunJournal& journal) {
  backup.SaveOriginal(terminal, path);
  WriteProfile(path, lines);
  journal.Note(L"Changed \"" + path + L"\"");
}

}  // namespace

void RemoveExpertsFromCharts(const Terminal& terminal, const std::string& firstExpert,
                             const std::string& secondExpert, RunBackup& backup, RunJournal& journal) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const std::string firstName = "name=" + firstExpert;
  const std::string secondName = "name=" + secondExpert;
  for (const std::wstring& folder : ProfileFolders(terminal)) {
    for (const std::wstring& name : ChartProfileNames(folder)) {
      const std::wstring path = PathIn(folder, name);
      const std::string bytes = ReadProfileBytes(path);
      if (bytes.find(firstName) == std::string::npos && bytes.find(secondName) == std::string::npos) continue;
      Lines lines = SplitLines(bytes);
      const bool removedFirst = RemoveExpertBlock(lines, firstExpert);
      const bool removedSecond = RemoveExpertBlock(lines, secondExpert);
      if (removedFirst || removedSecond) Write(terminal, path, lines, backup, journal);
    }
  }
}

namespace {

void AppendBlock(const Terminal& terminal, const std::wstring& chartProfilePath, const Lines& block, RunBackup& backup,
                 RunJournal& journal) {
  Lines lines = ReadProfile(chartProfilePath);
  if (InsertBeforeLastChartEnd(lines, block)) Write(terminal, chartProfilePath, lines, backup, journal);
}

}  // namespace

void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                       RunBackup& backup, RunJournal& journal) {
  AppendBlock(terminal, chartProfilePath, ProviderExpertBlock(queueFolder), backup, journal);
}

void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder,
                        RunBackup& backup, RunJournal& journal) {
  AppendBlock(terminal, chartProfilePath, ProcessorExpertBlock(queueFolder), backup, journal);
}

}  // namespace installer
