/*
 * Compares each package file with what lies at its target and turns the outcome into changes of a
 * run's plan. The constructor does the reading and deciding: it loads both terminals' records,
 * notes in memory what will be placed, and queues a copy wherever the target's bytes differ or no
 * file is there. AddTo then writes those decisions into the plan, records first, then each copy
 * with its original before it. Both work on records_, where the provider's entry is at index 0 and
 * the processor's at 1.
 */
#include "package_copies.h"

#include <windows.h>

#include <optional>
#include <string>

#include "files/file_digest.h"
#include "files/file_kinds.h"
#include "files/folder_tree.h"
#include "files/install_error.h"
#include "files/profile_file.h"
#include "files/small_file.h"
#include "files/system_error.h"
#include "files/writable_file.h"
#include "install_record_file.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The package's files are experts and libraries of a few hundred kilobytes.
constexpr std::size_t kMaxPackageFileBytes = std::size_t{64} << 20;

// Notes the failure in the journal and hands the error back, so the caller's throw stays visible
// at the place that fails.
InstallError CopyFailure(const CopyStep& step, const std::wstring& path, const Terminal& terminal,
                         const std::wstring& reason, RunJournal& journal) {
  journal.Note(step.failureMessage + L" to \"" + step.target + L"\": " + reason);
  return InstallError(step.failureMessage, path, reason, terminal.installationFolder);
}

// The expected size is the read limit, as a longer file cannot be equal. A file that gives no
// bytes counts as different.
bool HoldsBytes(const std::wstring& path, const std::string& bytes) {
  const std::optional<std::string> present = ReadSmallFile(path, bytes.size());
  return present && *present == bytes;
}

// The size is compared first, which spares the digest for a file of another length. A file that
// cannot be read counts as changed, so the constructor keeps it as an original.
bool HoldsRecordedBytes(const std::wstring& path, const RecordedFile& file) {
  const std::optional<std::string> present = ReadSmallFile(path, kMaxPackageFileBytes);
  return present && present->size() == file.size && Sha256Hex(*present) == file.sha256;
}

// Gives the whole path for a file outside the data folder. The constructor refuses such a target
// before it asks, so the record's paths stay relative.
std::string RelativeText(const Terminal& terminal, const std::wstring& path) {
  // Relative paths of the package's files are plain ASCII, the same in every code page.
  return win32::Utf8FromWide(RelativeToFolder(terminal.dataFolder, path).value_or(path));
}

// Mirrors the target's place below the originals folder: A\B.ex4 in the data folder is kept as
// A\B.ex4 under kOriginalsFolder, so files of one name in two folders do not collide.
std::wstring OriginalPath(const Terminal& terminal, const std::wstring& target) {
  return PathIn(PathIn(terminal.dataFolder, kOriginalsFolder), win32::WideFromUtf8(RelativeText(terminal, target)));
}

}  // namespace

// Keeps pointers to both terminals, which must outlive this object.
PackageCopies::PackageCopies(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                             RunJournal& journal)
    : steps_(steps) {
  for (const Terminal* terminal : {&provider, &processor}) {
    RecordForRun read = ReadInstallRecordForRun(*terminal, journal);
    // Counted before the record is moved from and before this run's own files are noted in it.
    const std::size_t readSections = read.files.size();
    records_.push_back({terminal, std::move(read.files), read.keepAside, readSections});
  }
  for (std::size_t index = 0; index < steps_.size(); ++index) {
    const CopyStep& step = steps_[index];
    TerminalRecord& entry = records_[step.side == CopySide::Provider ? 0 : 1];
    const Terminal& terminal = *entry.terminal;
    InstallRecord& record = entry.record;

    std::optional<std::string> bytes = ReadSmallFile(step.source, kMaxPackageFileBytes);
    if (!bytes) {
      // Taken at once, before another system call can replace the error code.
      const std::wstring reason = SystemErrorText(GetLastError());
      journal.Note(step.failureMessage + L" to \"" + step.target + L"\": cannot read \"" + step.source + L"\". " + reason);
      throw InstallError(step.failureMessage, step.source, reason);
    }
    if (!RelativeToFolder(terminal.dataFolder, step.target)) {
      throw CopyFailure(step, step.target, terminal, L"the target lies outside \"" + terminal.dataFolder + L"\"", journal);
    }
    const RecordedFile placed{RelativeText(terminal, step.target), bytes->size(), Sha256Hex(*bytes), {}};
    RecordedFile* earlier = FindRecordedFile(record, placed.path);

    // Nothing is there to keep, so both flags stay false and AddTo plans a plain copy.
    if (!IsFile(step.target)) {
      NotePlacedFile(record, placed);
      copies_.push_back({index, &terminal, std::move(*bytes), false, false});
      continue;
    }
    if (HoldsBytes(step.target, *bytes)) {
      // A terminal's own identical copy stays the terminal's: only a record says it is ours. A
      // Tessaline folder proves nothing, every uninstallation leaves its backups there.
      if (earlier) NotePlacedFile(record, placed);
      journal.Note(L"Left \"" + step.target + L"\": it holds the bytes of \"" + step.source + L"\"");
      continue;
    }
    // Not placed by Tessaline, or changed since (a terminal update): the trader's file, kept as
    // the original that an uninstallation puts back.
    const bool keepOriginal = !earlier || !HoldsRecordedBytes(step.target, *earlier);
    NotePlacedFile(record, placed);
    // Looked up again because `earlier` is null for a file that had no entry until the line above.
    if (keepOriginal) FindRecordedFile(record, placed.path)->original = win32::Utf8FromWide(kOriginalsFolder);
    copies_.push_back({index, &terminal, std::move(*bytes), keepOriginal, true});
  }
}

void PackageCopies::AddTo(RunPlan& plan, std::size_t provider, std::size_t processor) const {
  using Kind = PlannedChange::Kind;
  const auto indexOf = [&](const Terminal* terminal) { return terminal == records_[0].terminal ? provider : processor; };
  // Before the first copy: whatever happens next, the record knows what may be placed.
  for (const TerminalRecord& entry : records_) {
    const std::size_t terminal = indexOf(entry.terminal);
    // Goes before the write of the same path, or the fresh record would be the one moved aside.
    if (entry.keepAside) {
      PlannedChange aside{Kind::SetAsideRecord, terminal, InstallRecordPath(*entry.terminal)};
      aside.trustedSections = entry.readSections;
      plan.changes.push_back(std::move(aside));
    }
    PlannedChange record{Kind::WriteRecord, terminal, InstallRecordPath(*entry.terminal),
                         InstallRecordText(entry.record)};
    record.foldersBelow = kTessalineFolder;
    plan.changes.push_back(std::move(record));
  }
  for (const Copy& copy : copies_) {
    const CopyStep& step = steps_[copy.step];
    const std::size_t terminal = indexOf(copy.terminal);
    std::wstring original;
    if (copy.keepOriginal) {
      original = OriginalPath(*copy.terminal, step.target);
      const std::wstring relative = win32::WideFromUtf8(RelativeText(*copy.terminal, step.target));
      const std::size_t slash = relative.rfind(L'\\');
      PlannedChange keep{Kind::KeepOriginal, terminal, original};
      keep.from = step.target;
      // For a relative path A\B\C.ex4 this gives A\B below the originals folder; a file directly
      // in the data folder needs the originals folder alone.
      keep.foldersBelow =
          std::wstring(kOriginalsFolder) + (slash == std::wstring::npos ? L"" : L"\\" + relative.substr(0, slash));
      keep.copy = PlannedChange::CopyOrigin{step.source, step.target, step.failureMessage};
      // Planned before the package file goes over the target, since afterwards the original bytes
      // would be gone.
      plan.changes.push_back(std::move(keep));
    }
    PlannedChange placed{copy.replaces ? Kind::Replace : Kind::Copy, terminal, step.target, copy.bytes};
    // Empty when no original is kept; PlanChangeLines then leaves out the words about one.
    placed.from = original;
    // A plain copy has no file at its target to check, unlike a profile edit, which asks for
    // Always.
    placed.check = PlannedChange::Check::IfThere;
    placed.copy = PlannedChange::CopyOrigin{step.source, step.target, step.failureMessage};
    plan.changes.push_back(std::move(placed));
  }
}

}  // namespace installer
