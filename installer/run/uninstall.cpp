#include "uninstall.h"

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
#include "leftover_temporaries.h"
#include "profile_edits.h"
#include "run_backup.h"
#include "run_changes.h"
#include "win32/find_enumeration.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The path with its file name as the folder spells it: the terminal's own "stdlib.ex4" keeps its
// letter case when its original comes back under the name the package gives it.
std::wstring OnDiskPath(const std::wstring& path) {
  const win32::FindEnumeration entry(path);
  const std::size_t slash = path.rfind(L'\\');
  if (!entry.Current() || slash == std::wstring::npos) return path;
  return path.substr(0, slash + 1) + entry.Current()->cFileName;
}

// What the uninstallation does with one placed file, decided before anything changes.
struct FileStep {
  std::wstring path;
  enum class Action { Delete, PutBack } action;
  std::wstring original;  // PutBack: where its bytes are
};

std::optional<FileStep> PlanPlacedFile(const Terminal& terminal, const RecordedFile& file, UninstallResult& result,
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
  if (original.empty()) return FileStep{path, FileStep::Action::Delete, {}};
  if (!IsFile(original)) {
    result.missingOriginals.push_back(path);
    journal.Note(L"Kept \"" + path + L"\": its original \"" + original + L"\" is missing");
    return std::nullopt;
  }
  // Put back under the name the folder spells it with.
  return FileStep{OnDiskPath(path), FileStep::Action::PutBack, original};
}

}  // namespace

UninstallResult UninstallFromTerminal(const Terminal& terminal, RunNotes& journal) {
  const InstallRecord record = ReadInstallRecordOrRefuse(terminal, journal);
  ProfileEdits edits;
  edits.RemoveExperts(terminal, {kProviderExpertName, kProcessorExpertName});
  UninstallResult result;
  std::vector<FileStep> steps;
  for (const RecordedFile& file : record) {
    if (std::optional<FileStep> step = PlanPlacedFile(terminal, file, result, journal)) steps.push_back(*step);
  }
  edits.CheckReplaceable();
  for (const FileStep& step : steps) {
    if (const std::optional<DWORD> error = WhyNotReplaceable(step.path)) {
      throw step.action == FileStep::Action::Delete ? CannotDeleteFile(step.path, *error)
                                                    : CannotCreateFile(step.path, *error);
    }
  }

  RemoveLeftoverTemporaries(terminal, journal);
  // Whatever this changes, it was there: "never installed" only where nothing is.
  result.installed = HasInstallRecord(terminal) || !edits.Empty() || !steps.empty();
  // Nothing of Tessaline's there: nothing to change, not even a backup folder to make.
  if (!result.installed) return result;

  RunBackup backup(journal);
  RunChanges changes(backup, journal);
  try {
    backup.Prepare(terminal);
    edits.Write(changes, journal);
    for (const FileStep& step : steps) {
      if (step.action == FileStep::Action::Delete) {
        changes.Delete(terminal, step.path);
        journal.Note(L"Deleted \"" + step.path + L"\"");
      } else {
        // Replaced in one rename, so that the terminal never lacks the file.
        changes.Write(terminal, step.path, ReadWholeFile(step.original));
        journal.Note(L"Put back \"" + step.path + L"\" from \"" + step.original + L"\"");
      }
    }
    if (HasInstallRecord(terminal)) {
      changes.Delete(terminal, InstallRecordPath(terminal));
      journal.Note(L"Deleted \"" + InstallRecordPath(terminal) + L"\"");
    }
  } catch (const InstallError& error) {
    throw InstallError(error.Message() + L"\r\n" + changes.PutBack(messages::TerminalAsItWas(terminal.chosenFolder)));
  }
  backup.Finish();
  return result;
}

}  // namespace installer
