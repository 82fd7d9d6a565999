/*
 * Keeps one terminal's install record on disk, at the single path InstallRecordPath derives from
 * the data folder.
 */
#include "install_record_file.h"

#include <windows.h>

#include "file_kinds.h"
#include "folder_tree.h"
#include "profile_file.h"
#include "system_error.h"
#include "win32/long_path.h"

namespace installer {

std::wstring InstallRecordPath(const Terminal& terminal) { return PathIn(terminal.dataFolder, kInstallRecordFile); }

bool HasInstallRecord(const Terminal& terminal) { return IsFile(InstallRecordPath(terminal)); }

InstallRecord ReadInstallRecord(const Terminal& terminal) {
  const std::wstring path = InstallRecordPath(terminal);
  // A terminal without a record gives an empty one, so callers need no check of their own first.
  if (!IsFile(path)) return {};
  return ParseInstallRecord(ReadProfileBytes(path));
}

void WriteInstallRecord(const Terminal& terminal, const InstallRecord& record) {
  // The folder comes first: the replacement writes its temporary file beside the record, which
  // fails in a missing folder.
  CreateFoldersBelow(terminal.dataFolder, kTessalineFolder);
  ReplaceFileBytes(InstallRecordPath(terminal), InstallRecordText(record));
}

void DeleteInstallRecord(const Terminal& terminal) {
  const std::wstring path = InstallRecordPath(terminal);
  if (DeleteFileW(win32::LongPath(path).c_str())) return;
  const DWORD error = GetLastError();
  // A missing file or folder already is the wanted end state.
  if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw CannotDeleteFile(path, error);
}

}  // namespace installer
