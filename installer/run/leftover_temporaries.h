#pragma once
// A run that was stopped (killed, a power cut) may leave the temporary file of its last write
// beside the file it was replacing. The next run of either kind sweeps them away: only files
// named exactly as our writes name them, in the folders our writes go to.

#include "core/terminal_layout.h"
#include "run_journal.h"

namespace installer {

// Deletes every file named as TemporaryFileName names one in the terminal's experts and libraries
// folders, each of its profile folders and Tessaline's folders (the record's, the backups', the
// originals' with the folders below them). Never throws: a file that cannot go stays, noted.
void RemoveLeftoverTemporaries(const Terminal& terminal, RunJournal& journal);

}  // namespace installer
