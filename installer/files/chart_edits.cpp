/*
 * Removes and adds expert blocks in chart profiles: bytes are split into lines, the lines are
 * edited in memory, and a file is rewritten only when an edit reports a change. Removal walks the
 * charts of the terminal's profile folders, while adding works on one given profile. Both end in
 * Write, which ties backup, rewrite and journal together.
 */
#include "chart_edits.h"

#include "chart_listing.h"
#include "core/expert_block.h"
#include "profile_file.h"
#include "profile_folders.h"

namespace installer {

namespace {

void Write(const Terminal& terminal, const std::wstring& path, const Lines& lines, RunBackup& backup,
           RunJournal& journal) {
  // Has to come before WriteProfile, which replaces the content that the backup is meant to keep.
  backup.SaveOriginal(terminal, path);
  WriteProfile(path, lines);
  // Noted last, so a write that throws leaves no "Changed" entry behind.
  journal.Note(L"Changed \"" + path + L"\"");
}

}  // namespace

void RemoveExpertsFromCharts(const Terminal& terminal, const std::vector<std::string>& expertNames,
                             RunBackup& backup, RunJournal& journal) {
  // A block is named by a line holding exactly "name=<expert>": without those bytes anywhere in
  // the profile there is nothing to find, and most profiles are spared the split into lines.
  const auto named = [&expertNames](const std::string& bytes) {
    for (const std::string& expert : expertNames) {
      // May say yes too often: "name=Foo" is also found inside "name=FooBar". RemoveExpertBlock
      // then decides on the real lines.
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
      // The call stands left of ||, so it runs for each expert; the other way round, the first
      // removal would short-circuit the rest.
      for (const std::string& expert : expertNames) removed = RemoveExpertBlock(lines, expert) || removed;
      if (removed) Write(terminal, path, lines, backup, journal);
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
