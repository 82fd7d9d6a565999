#pragma once
// The install record of a terminal on disk: <terminal folder>\Tessaline\installed.ini.

#include <optional>
#include <string>

#include "../core/install_record.h"
#include "../core/terminal_layout.h"
#include "run_journal.h"

namespace installer {

std::wstring InstallRecordPath(const Terminal& terminal);

// Whether Tessaline was installed there (by a version that keeps a record).
bool HasInstallRecord(const Terminal& terminal);

// The record as it stands: None, Read (skipped sections named) or Unreadable. Throws InstallError
// "Cannot open file ..." when it is there but cannot be opened.
ParsedInstallRecord ReadInstallRecordFile(const Terminal& terminal);

// For an installation run: the record's trusted files, empty when there is none. An unreadable
// record, or one whose skipped sections name originals, is renamed aside to
// Tessaline\installed.ini.unreadable-<stamp>, never deleted, and the run starts a fresh record
// from the sections still trusted in it; the journal says so, and names skipped sections.
InstallRecord ReadInstallRecord(const Terminal& terminal, RunJournal& journal);

// For an uninstallation: the same, except that an unreadable record, in place or kept aside by
// an installation, throws InstallError (messages::UnreadableInstallRecord naming it) before
// anything is changed: what it named may be ours, or the only copy of a trader's original.
InstallRecord ReadInstallRecordOrRefuse(const Terminal& terminal, RunJournal& journal);

// The first unreadable record that an installation kept aside; nothing when there is none.
std::optional<std::wstring> UnreadableRecordKeptAside(const Terminal& terminal);

// Replaces the record whole (ReplaceFileBytes: a flushed temporary file renamed over it, so a
// write that fails leaves the old record), creating the Tessaline folder if need be.
void WriteInstallRecord(const Terminal& terminal, const InstallRecord& record);

// A record already gone is no error.
void DeleteInstallRecord(const Terminal& terminal);

}  // namespace installer
