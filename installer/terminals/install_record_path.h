#pragma once
// Where a terminal keeps Tessaline's install record: <data folder>\Tessaline\installed.ini. What
// the record says is the run's to read (run/install_record_file).

#include <string>

#include "core/terminal_layout.h"

namespace installer {

std::wstring InstallRecordPath(const Terminal& terminal);

// Whether Tessaline was installed there (by a version that keeps a record).
bool HasInstallRecord(const Terminal& terminal);

}  // namespace installer
