#pragma once
// The copies of a run: the package's files into both terminals, and each terminal's install record.

#include <vector>

#include "../core/copy_table.h"
#include "../core/terminal_layout.h"
#include "run_backup.h"
#include "run_journal.h"

namespace installer {

// In the table's order. A target that holds the package file's bytes already is left as it is;
// one that holds other bytes is saved to `backup` first. Once every copy is made, writes each
// terminal's install record with what this run placed. Throws InstallError with the step's
// message ("Can not copy Vantrel.ex4") when a copy fails, and with the backup's or the record's
// message when either cannot be written.
void CopyPackageFiles(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                      RunBackup& backup, RunJournal& journal);

}  // namespace installer
