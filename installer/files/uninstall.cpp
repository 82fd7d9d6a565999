#include "uninstall.h"

#include <windows.h>

#include <optional>

#include "chart_edits.h"
#include "core/expert_block.h"
#include "core/install_record.h"
#include "file_digest.h"
#include "file_kinds.h"
#include "install_record_file.h"
#include "profile_file.h"
#include "run_backup.h"
#include "system_error.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

std::optional<ULONGLONG> FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::LongPath(path).c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool HoldsRecordedBytes(const std::wstring& path, const RecordedFile& file) {
  if (FileSize(path) != file.size) return false;
  return Sha256Hex(ReadProfileBytes(path)) == file.sha256;
}

// The path with its file name as the folder spells it: the terminal's own "stdlib.ex4" keeps its
// letter case when its original comes back under the name the package gives it.
std::wstring OnDiskPath(const std::wstring& path) {
  const win32::FindEnumeration entry(path);
  const std::size_t slash = path.rfind(L'\\');
  if (!entry.Current() || slash == std::wstring::npos) return path;
  return path.substr(0, slash + 1) + entry.Current()->cFileName;
}

void RemovePlacedFile(const Terminal& terminal, const RecordedFile& file, UninstallResult& result,
                      RunJournal& journal) {
  const std::wstring path = PathIn(terminal.dataFolder, win32::WideFromUtf8(file.path));
  if (!IsFile(path)) {
    journal.Note(L"Already gone: \"" + path + L"\"");
    return;
  }
  const std::wstring original =
      file.original.empty()
          ? std::wstring()
          : PathIn(PathIn(terminal.dataFolder, win32::WideFromUtf8(file.original)), win32::WideFromUtf8(file.path));
  if (!HoldsRecordedBytes(path, file)) {
    // An uninstallation that stopped part-way put this one back already.
    if (!original.empty() && IsFile(original) && ReadProfileBytes(original) == ReadProfileBytes(path)) {
      journal.Note(L"Already put back: \"" + path + L"\"");
      return;
    }
    result.changedFiles.push_back(path);
    journal.Note(L"Kept \"" + path + L"\": changed since installing");
    return;
  }
  if (original.empty()) {
    if (!DeleteFileW(win32::LongPath(path).c_str())) throw CannotDeleteFile(path, GetLastError());
    journal.Note(L"Deleted \"" + path + L"\"");
    return;
  }
  if (!IsFile(original)) {
    result.missingOriginals.push_back(path);
    journal.Note(L"Kept \"" + path + L"\": its original \"" + original + L"\" is missing");
    return;
  }
  // Replaced in one rename, so that the terminal never lacks the file.
  ReplaceFileBytes(OnDiskPath(path), ReadProfileBytes(original));
  journal.Note(L"Put back \"" + path + L"\" from \"" + original + L"\"");
}

}  // namespace

UninstallResult UninstallFromTerminal(const Terminal& terminal, RunJournal& journal) {
  const InstallRecord record = ReadInstallRecord(terminal);
  RunBackup backup(journal);
  RemoveExpertsFromCharts(terminal, {kProviderExpertName, kProcessorExpertName}, backup, journal);
  UninstallResult result;
  result.installed = HasInstallRecord(terminal);
  for (const RecordedFile& file : record) RemovePlacedFile(terminal, file, result, journal);
  DeleteInstallRecord(terminal);
  journal.Note(L"Deleted \"" + InstallRecordPath(terminal) + L"\"");
  return result;
}

}  // namespace installer
