#pragma once
// The install record of a terminal on disk: <terminal folder>\Tessaline\installed.ini.

#include <string>

#include "../core/install_record.h"
#include "../core/terminal_layout.h"

namespace installer {

std::wstring InstallRecordPath(const Terminal& terminal);

// Whether Tessaline was installed there (by a version that keeps a record).
bool HasInstallRecord(const Terminal& terminal);

// Empty when there is none or it cannot be parsed. Throws InstallError "Cannot open file ..."
// when it is there but cannot be read: a reinstallation would otherwise forget the originals.
InstallRecord ReadInstallRecord(const Terminal& terminal);

// Replaces the record whole (ReplaceFileBytes), creating the Tessaline folder if need be.
void WriteInstallRecord(const Terminal& terminal, const InstallRecord& record);

// A record already gone is no error.
void DeleteInstallRecord(const Terminal& terminal);

}  // namespace installer
