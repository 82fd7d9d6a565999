#pragma once
// A run's plan as text, for `/plan` and at the head of a run's log. One line a change, its fields
// separated by tabs, the verb first and a full path second, so that a script can split them:
//
//   close      <installation folder>                      a running terminal, closed first and started again after
//   copy       <file>                                     a package file where there was none
//   replace    <file>    original kept in <file>          the file there is kept first, for the uninstallation
//   replace    <file>                                     a file Tessaline placed before
//   edit       <profile> remove 2 blocks, add Quorbin to EURUSD (chart01)[, keeping LotSize=0.50000000, ...]
//                                                         the trader's inputs the new block keeps
//   record     <file>                                     the install record written
//   set aside  <file>                                     an untrusted record renamed aside, never deleted
//   delete     <file>                                     a placed file, or the record, removed
//   put back   <file>    from <file>                      a replaced file's original over the placed one
//   keep       <file>    changed since installing | its original is missing
//   not removed <folder> <reason>                         a terminal the uninstallation refuses on its own
//   skip       <folder>                                   listed, its folder no longer exists
//   list       <installation folder>                      added to the list of installed programs
//   unlist     <folder>                                   taken off the list of installed programs
//
// Lines end with CR LF. Nothing else is printed: a run that changes nothing prints no line.

#include <string>
#include <vector>

#include "installation.h"
#include "run_plan.h"
#include "uninstallation.h"

namespace installer {

// The changes of a plan, in the order they are made.
std::vector<std::wstring> PlanChangeLines(const RunPlan& plan);

std::vector<std::wstring> InstallationPlanLines(const RunPlan& plan, const std::vector<std::wstring>& terminalsToClose,
                                                bool listed);
std::vector<std::wstring> UninstallationPlanLines(const UninstallationPlan& plan,
                                                  const std::vector<std::wstring>& terminalsToClose, bool listed);

// The lines joined, each ended by CR LF.
std::wstring PlanText(const std::vector<std::wstring>& lines);

// Holds the notes of a run's checks and planning until its plan is told, so that the log starts
// with the plan; whatever is held goes on when it ends, also when the run is refused.
class PlanFirst : public RunNotes {
 public:
  explicit PlanFirst(RunNotes& journal) : journal_(journal) {}
  PlanFirst(const PlanFirst&) = delete;
  PlanFirst& operator=(const PlanFirst&) = delete;
  ~PlanFirst() override { PassOn(); }

  void Note(const std::wstring& line) override { held_.push_back(line); }
  void TellPlan(const std::vector<std::wstring>& lines) {
    for (const std::wstring& line : lines) journal_.Note(line);
    PassOn();
  }

 private:
  void PassOn() {
    for (const std::wstring& line : held_) journal_.Note(line);
    held_.clear();
  }
  RunNotes& journal_;
  std::vector<std::wstring> held_;
};

}  // namespace installer
