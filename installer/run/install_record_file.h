#pragma once
// The install record of a terminal on disk: <terminal folder>\Tessaline\installed.ini.

#include <optional>
#include <string>

#include "core/install_record.h"
#include "core/terminal_layout.h"
#include "run_journal.h"
#include "terminals/install_record_path.h"

namespace installer {

class RunChanges;

// A record is a few hundred bytes a file; one past this is no record, and is not read.
inline constexpr unsigned long long kMaxInstallRecordBytes = 1 << 20;

// The record as it stands: None, Read (skipped sections named) or Unreadable. Throws InstallError
// "Cannot open file ..." when it is there but cannot be opened.
ParsedInstallRecord ReadInstallRecordFile(const Terminal& terminal);

// For an installation run, changing nothing: the record's trusted files, empty when there is
// none, and whether it must be kept aside: an unreadable record, or one with skipped sections that
// name a file or an original, is kept for the trader and the run starts a fresh record from the
// sections still trusted in it. The journal names skipped sections.
struct RecordForRun {
  InstallRecord files;
  bool keepAside = false;
};
RecordForRun ReadInstallRecordForRun(const Terminal& terminal, RunJournal& journal);

// Renames the record to Tessaline\installed.ini.unreadable-<stamp>, never deleting it, as a change
// of the run: a run that fails puts it back. Throws InstallError.
void KeepRecordAside(const Terminal& terminal, std::size_t readableSections, RunChanges& changes, RunJournal& journal);

// For an uninstallation: an unreadable record, in place or kept aside by an installation, or one
// with a skipped section naming a file of the terminal, throws InstallError
// (messages::UnreadableInstallRecord naming it) before anything is changed: what it named may be
// ours, or the only copy of a trader's original.
InstallRecord ReadInstallRecordOrRefuse(const Terminal& terminal, RunJournal& journal);

// The first unreadable record that an installation kept aside; nothing when there is none.
std::optional<std::wstring> UnreadableRecordKeptAside(const Terminal& terminal);

// Replaces the record whole (ReplaceFileBytes: a flushed temporary file renamed over it, so a
// write that fails leaves the old record), creating the Tessaline folder if need be.
void WriteInstallRecord(const Terminal& terminal, const InstallRecord& record);

// A record already gone is no error.
void DeleteInstallRecord(const Terminal& terminal);

}  // namespace installer
