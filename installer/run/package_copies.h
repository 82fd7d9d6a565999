#pragma once
// The copies of a run: the package's files into both terminals, each terminal's install record,
// and the originals of the files they replace. Planned first, made afterwards.

#include <string>
#include <vector>

#include "core/copy_table.h"
#include "core/install_record.h"
#include "core/terminal_layout.h"
#include "run_changes.h"
#include "run_notes.h"

namespace installer {

class PackageCopies {
 public:
  // Reads every package file and each terminal's record, and decides each copy: a target that
  // holds the package file's bytes already is left as it is, and recorded as placed only where a
  // record says Tessaline placed it. Changes nothing. Throws
  // InstallError with the step's message ("Can not copy Vantrel.ex4"), the system's reason
  // going to the journal, when a package file cannot be read.
  PackageCopies(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                RunNotes& journal);

  // Throws as the copy itself would when a target it will replace cannot be replaced now.
  void CheckReplaceable() const;

  // Keeps aside each record that cannot be trusted, writes each terminal's record with what the
  // run is about to place, keeps each file that
  // Tessaline had not placed (or that changed since it did) as that file's original in
  // Tessaline\originals, then copies. Throws InstallError with the step's message.
  void Make(RunChanges& changes) const;

 private:
  struct Copy {
    const CopyStep* step;
    const Terminal* terminal;
    std::string bytes;            // the package file's
    bool keepOriginal = false;    // the target's bytes become its original first
  };
  struct TerminalRecord {
    const Terminal* terminal;
    InstallRecord record;
    bool keepAside = false;   // the record on disk goes aside before the fresh one is written
    std::size_t readSections = 0;
  };

  const std::vector<CopyStep>& steps_;
  RunNotes& journal_;
  std::vector<Copy> copies_;  // only those to make
  std::vector<TerminalRecord> records_;
};

}  // namespace installer
