/*
 * The record's presence as a file is the whole test for an installation; its content is not read
 * here.
 */
#include "install_record_path.h"

#include "core/install_record.h"
#include "files/file_kinds.h"

namespace installer {

std::wstring InstallRecordPath(const Terminal& terminal) { return PathIn(terminal.dataFolder, kInstallRecordFile); }

bool HasInstallRecord(const Terminal& terminal) { return IsFile(InstallRecordPath(terminal)); }

}  // namespace installer
