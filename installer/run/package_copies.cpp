#include "package_copies.h"

#include <windows.h>

#include <optional>
#include <string>

#include "files/file_digest.h"
#include "files/file_kinds.h"
#include "files/folder_tree.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "files/whole_file.h"
#include "files/writable_file.h"
#include "install_record_file.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The package's files are experts and libraries of a few hundred kilobytes.
constexpr std::size_t kMaxPackageFileBytes = std::size_t{64} << 20;

// The box keeps the fixed sentence; standard error and the log get the file, the terminal and
// the system's reason beside it.
InstallError CopyFailure(const CopyStep& step, const std::wstring& path, const Terminal& terminal,
                         const std::wstring& reason, RunNotes& journal) {
  journal.Note(step.failureMessage + L" to \"" + step.target + L"\": " + reason);
  return InstallError(step.failureMessage, path, reason, terminal.installationFolder);
}

bool HoldsBytes(const std::wstring& path, const std::string& bytes) {
  const std::optional<std::string> present = ReadWholeFileAtMost(path, bytes.size());
  return present && *present == bytes;
}

std::string RelativeText(const Terminal& terminal, const std::wstring& path) {
  // Relative paths of the package's files are plain ASCII, the same in every code page.
  return win32::Utf8FromWide(RelativeToFolder(terminal.dataFolder, path).value_or(path));
}

std::wstring OriginalPath(const Terminal& terminal, const std::wstring& target) {
  return PathIn(PathIn(terminal.dataFolder, kOriginalsFolder), win32::WideFromUtf8(RelativeText(terminal, target)));
}

}  // namespace

PackageCopies::PackageCopies(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                             RunNotes& journal)
    : steps_(steps), journal_(journal) {
  for (const Terminal* terminal : {&provider, &processor}) {
    RecordForRun read = ReadInstallRecordForRun(*terminal, journal_);
    const std::size_t readSections = read.files.size();
    records_.push_back({terminal, std::move(read.files), read.keepAside, readSections});
  }
  for (const CopyStep& step : steps_) {
    TerminalRecord& entry = records_[step.side == CopySide::Provider ? 0 : 1];
    const Terminal& terminal = *entry.terminal;
    InstallRecord& record = entry.record;

    std::optional<std::string> bytes = ReadWholeFileAtMost(step.source, kMaxPackageFileBytes);
    if (!bytes) {
      const std::wstring reason = SystemErrorText(GetLastError());
      journal_.Note(step.failureMessage + L" to \"" + step.target + L"\": cannot read \"" + step.source + L"\". " + reason);
      throw InstallError(step.failureMessage, step.source, reason);
    }
    if (!RelativeToFolder(terminal.dataFolder, step.target)) {
      throw CopyFailure(step, step.target, terminal, L"the target lies outside \"" + terminal.dataFolder + L"\"", journal_);
    }
    const RecordedFile placed{RelativeText(terminal, step.target), bytes->size(), Sha256Hex(*bytes), {}};
    RecordedFile* earlier = FindRecordedFile(record, placed.path);

    if (!IsFile(step.target)) {
      NotePlacedFile(record, placed);
      copies_.push_back({&step, &terminal, std::move(*bytes), false});
      continue;
    }
    if (HoldsBytes(step.target, *bytes)) {
      // A terminal's own identical copy stays the terminal's: only a record says it is ours. A
      // Tessaline folder proves nothing, every uninstallation leaves its backups there.
      if (earlier) NotePlacedFile(record, placed);
      journal_.Note(L"Left \"" + step.target + L"\": it holds the bytes of \"" + step.source + L"\"");
      continue;
    }
    // Not placed by Tessaline, or changed since (a terminal update): the trader's file, kept as
    // the original that an uninstallation puts back.
    bool keepOriginal = !earlier;
    try {
      if (earlier) keepOriginal = !HoldsRecordedBytes(step.target, *earlier);
    } catch (const InstallError& error) {
      throw CopyFailure(step, step.target, terminal, error.Reason(), journal_);
    }
    NotePlacedFile(record, placed);
    if (keepOriginal) FindRecordedFile(record, placed.path)->original = win32::Utf8FromWide(kOriginalsFolder);
    copies_.push_back({&step, &terminal, std::move(*bytes), keepOriginal});
  }
}

void PackageCopies::CheckReplaceable() const {
  for (const Copy& copy : copies_) {
    if (!IsFile(copy.step->target)) continue;
    if (const std::optional<DWORD> error = WhyNotReplaceable(copy.step->target)) {
      throw CopyFailure(*copy.step, copy.step->target, *copy.terminal, SystemErrorText(*error), journal_);
    }
  }
}

void PackageCopies::Make(RunChanges& changes) const {
  // Before the first copy: whatever happens next, the record knows what may be placed.
  for (const TerminalRecord& entry : records_) {
    CreateFoldersBelow(entry.terminal->dataFolder, kTessalineFolder);
    if (entry.keepAside) KeepRecordAside(*entry.terminal, entry.readSections, changes, journal_);
    changes.Write(*entry.terminal, InstallRecordPath(*entry.terminal), InstallRecordText(entry.record));
    journal_.Note(L"Recorded what is placed in \"" + InstallRecordPath(*entry.terminal) + L"\"");
  }
  for (const Copy& copy : copies_) {
    const CopyStep& step = *copy.step;
    try {
      if (copy.keepOriginal) {
        const std::wstring original = OriginalPath(*copy.terminal, step.target);
        const std::wstring relative = win32::WideFromUtf8(RelativeText(*copy.terminal, step.target));
        const std::wstring folder = FolderOf(relative);
        CreateFoldersBelow(copy.terminal->dataFolder,
                           folder.empty() ? std::wstring(kOriginalsFolder) : PathIn(kOriginalsFolder, folder));
        changes.Write(*copy.terminal, original, ReadWholeFile(step.target));
        journal_.Note(L"Kept \"" + step.target + L"\" as its original \"" + original + L"\"");
      }
      changes.Write(*copy.terminal, step.target, copy.bytes);
    } catch (const InstallError& error) {
      // The file it failed on may be the original's copy rather than the target.
      throw CopyFailure(step, error.Path().empty() ? step.target : error.Path(), *copy.terminal,
                        error.Path().empty() ? error.Message() : error.Reason(), journal_);
    }
    journal_.Note(L"Copied \"" + step.source + L"\" to \"" + step.target + L"\"");
  }
}

}  // namespace installer
