#include "terminal_uninstall.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "core/expert_block.h"
#include "core/install_record.h"
#include "core/messages.h"
#include "files/file_kinds.h"
#include "files/system_error.h"
#include "files/whole_file.h"
#include "files/writable_file.h"
#include "install_record_file.h"
#include "profile_edits.h"
#include "win32/find_enumeration.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The path with its file name as the folder spells it: the terminal's own "stdlib.ex4" keeps its
// letter case when its original comes back under the name the package gives it.
std::wstring OnDiskPath(const std::wstring& path) {
  const win32::FindEnumeration entry(path);
  if (!entry.Current()) return path;
  return PathIn(FolderOf(path), entry.Current()->cFileName);
}

// What the uninstallation does with one placed file, decided before anything changes.
std::optional<PlannedChange> PlanPlacedFile(const Terminal& terminal, const RecordedFile& file, UninstallResult& result,
                                            RunNotes& journal) {
  const std::wstring path = PathIn(terminal.dataFolder, win32::WideFromUtf8(file.path));
  if (!IsFile(path)) {
    journal.Note(L"Already gone: \"" + path + L"\"");
    return std::nullopt;
  }
  // Without a word of the record on it, the originals folder still holds what was there first.
  const std::wstring kept = PathIn(PathIn(terminal.dataFolder, kOriginalsFolder), win32::WideFromUtf8(file.path));
  const std::wstring original =
      !file.original.empty()
          ? PathIn(PathIn(terminal.dataFolder, win32::WideFromUtf8(file.original)), win32::WideFromUtf8(file.path))
          : (IsFile(kept) ? kept : std::wstring());
  if (!HoldsRecordedBytes(path, file)) {
    // An uninstallation that stopped part-way put this one back already.
    if (!original.empty() && IsFile(original) && ReadWholeFile(original) == ReadWholeFile(path)) {
      journal.Note(L"Already put back: \"" + path + L"\"");
      return std::nullopt;
    }
    result.changedFiles.push_back(path);
    journal.Note(L"Kept \"" + path + L"\": changed since installing");
    return std::nullopt;
  }
  PlannedChange change{PlannedChange::Kind::Delete, 0, path};
  change.check = PlannedChange::Check::Always;
  if (original.empty()) return change;
  if (!IsFile(original)) {
    result.missingOriginals.push_back(path);
    journal.Note(L"Kept \"" + path + L"\": its original \"" + original + L"\" is missing");
    return std::nullopt;
  }
  // Put back under the name the folder spells it with.
  change.kind = PlannedChange::Kind::PutBack;
  change.path = OnDiskPath(path);
  change.from = original;
  return change;
}

}  // namespace

TerminalUninstallPlan PlanUninstallFromTerminal(const Terminal& terminal, RunNotes& journal) {
  const InstallRecord record = ReadInstallRecordOrRefuse(terminal, journal);
  ProfileEdits edits;
  edits.RemoveExperts(terminal, {kProviderExpertName, kProcessorExpertName});
  TerminalUninstallPlan planned{{{terminal}, {}, messages::TerminalAsItWas(terminal.chosenFolder)}, {}};
  edits.AddTo(planned.plan);
  for (const RecordedFile& file : record) {
    if (std::optional<PlannedChange> change = PlanPlacedFile(terminal, file, planned.result, journal)) {
      planned.plan.changes.push_back(std::move(*change));
    }
  }
  if (HasInstallRecord(terminal)) planned.plan.changes.push_back({PlannedChange::Kind::Delete, 0, InstallRecordPath(terminal)});
  // Whatever this changes, it was there: "never installed" only where nothing is.
  planned.result.installed = !planned.plan.changes.empty();
  return planned;
}

UninstallResult UninstallFromTerminal(const Terminal& terminal, RunNotes& journal) {
  const TerminalUninstallPlan planned = PlanUninstallFromTerminal(terminal, journal);
  CheckPlan(planned.plan, journal);
  ApplyPlan(planned.plan, journal);
  return planned.result;
}

}  // namespace installer
