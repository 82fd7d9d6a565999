#include "package_copies.h"

#include <windows.h>

#include <optional>
#include <string>

#include "core/install_record.h"
#include "file_digest.h"
#include "file_kinds.h"
#include "install_error.h"
#include "install_record_file.h"
#include "small_file.h"
#include "system_error.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The package's files are experts and libraries of a few hundred kilobytes.
constexpr std::size_t kMaxPackageFileBytes = std::size_t{64} << 20;

bool HoldsBytes(const std::wstring& path, const std::string& bytes) {
  const std::optional<std::string> present = ReadSmallFile(path, bytes.size());
  return present && *present == bytes;
}

// The box keeps the fixed sentence; the log keeps the system's reason beside it.
InstallError CopyFailure(const CopyStep& step, const std::wstring& reason, RunJournal& journal) {
  journal.Note(step.failureMessage + L" to \"" + step.target + L"\": " + reason);
  return InstallError(step.failureMessage);
}

}  // namespace

void CopyPackageFiles(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                      RunBackup& backup, RunJournal& journal) {
  InstallRecord providerRecord = ReadInstallRecord(provider, journal);
  InstallRecord processorRecord = ReadInstallRecord(processor, journal);
  const auto writeRecords = [&] {
    WriteInstallRecord(provider, providerRecord);
    WriteInstallRecord(processor, processorRecord);
  };
  try {
    for (const CopyStep& step : steps) {
      const bool toProvider = step.side == CopySide::Provider;
      const Terminal& terminal = toProvider ? provider : processor;
      InstallRecord& record = toProvider ? providerRecord : processorRecord;

      const std::optional<std::string> bytes = ReadSmallFile(step.source, kMaxPackageFileBytes);
      if (!bytes) throw CopyFailure(step, L"cannot read \"" + step.source + L"\". " + SystemErrorText(GetLastError()), journal);
      const std::optional<std::wstring> relative = RelativeToFolder(terminal.dataFolder, step.target);
      if (!relative) throw CopyFailure(step, L"the target lies outside \"" + terminal.dataFolder + L"\"", journal);
      // Relative paths of the package's files are plain ASCII, the same in every code page.
      RecordedFile placed{win32::Utf8FromWide(*relative), bytes->size(), Sha256Hex(*bytes), {}};

      const bool exists = IsFile(step.target);
      if (exists && HoldsBytes(step.target, *bytes)) {
        // Not ours unless an earlier run placed it: a terminal's own copy of a library stays at uninstalling.
        if (FindRecordedFile(record, placed.path)) NotePlacedFile(record, placed);
        journal.Note(L"Left \"" + step.target + L"\": it holds the bytes of \"" + step.source + L"\"");
        continue;
      }
      if (exists) placed.original = win32::Utf8FromWide(backup.SaveOriginal(terminal, step.target));
      if (!CopyFileW(win32::LongPath(step.source).c_str(), win32::LongPath(step.target).c_str(), FALSE)) {
        throw CopyFailure(step, SystemErrorText(GetLastError()), journal);
      }
      journal.Note(L"Copied \"" + step.source + L"\" to \"" + step.target + L"\"");
      NotePlacedFile(record, placed);
    }
  } catch (const InstallError&) {
    // The files placed before the failure are ours too: recorded, a later run or uninstallation
    // knows them.
    try {
      writeRecords();
    } catch (const InstallError&) {
    }
    throw;
  }
  writeRecords();
  journal.Note(L"Recorded the placed files in \"" + InstallRecordPath(provider) + L"\" and \"" +
               InstallRecordPath(processor) + L"\"");
}

}  // namespace installer
