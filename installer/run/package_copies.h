#pragma once
// The copies of a run: the package's files into both terminals, each terminal's install record,
// and the originals of the files they replace, as changes of the run's plan.

#include <string>
#include <vector>

#include "core/copy_table.h"
#include "core/install_record.h"
#include "core/terminal_layout.h"
#include "run_plan.h"
#include "run_journal.h"

namespace installer {

class PackageCopies {
 public:
  // Reads every package file and each terminal's record, and decides each copy: a target that
  // holds the package file's bytes already is left as it is, and recorded as placed only where a
  // record says Tessaline placed it. Changes nothing. Throws
  // InstallError with the step's message ("Can not copy Vantrel.ex4"), the system's reason
  // going to the journal, when a package file cannot be read.
  PackageCopies(const std::vector<CopyStep>& steps, const Terminal& provider, const Terminal& processor,
                RunJournal& journal);

  // Adds to the plan, in this order: each untrusted record set aside, each terminal's record
  // with what the run is about to place, and for each copy the target's original kept in
  // Tessaline\originals (a file Tessaline had not placed, or one changed since it did) before the
  // package file goes over it. `provider` and `processor` index the plan's terminals.
  void AddTo(RunPlan& plan, std::size_t provider, std::size_t processor) const;

 private:
  struct Copy {
    std::size_t step;
    const Terminal* terminal;
    std::string bytes;            // the package file's
    bool keepOriginal = false;    // the target's bytes become its original first
    bool replaces = false;        // a file is there
  };
  struct TerminalRecord {
    const Terminal* terminal;
    InstallRecord record;
    bool keepAside = false;   // the record on disk goes aside before the fresh one is written
    std::size_t readSections = 0;
  };

  std::vector<CopyStep> steps_;
  std::vector<Copy> copies_;  // only those to make
  std::vector<TerminalRecord> records_;
};

}  // namespace installer
