#pragma once
// One seeded sequence of steps on a fresh scene: installations, uninstallations, terminal updates,
// hand edits, damaged records, runs with a fault at their k-th file operation and runs ended at
// their k-th change. Every choice comes from the seed, so a seed replays its sequence.

#include <random>
#include <string>

#include "scene.h"
#include "scene_checks.h"

struct StepReport {
  std::string step;  // what was done, and how the run ended
  Problems problems;
};

class Sequence {
 public:
  explicit Sequence(unsigned seed);

  // Draws one step, makes it, and checks the invariant and what the run claimed: "completed",
  // "removed", "as they were" and exit 0.
  StepReport Step();
  // The way back to the end: uninstallations of every terminal without a fault, after which each
  // terminal must be as its trader last had it.
  StepReport Finish();

  Scene& TheScene() { return scene_; }

 private:
  unsigned Pick(unsigned choices) { return static_cast<unsigned>(random_() % choices); }
  StepReport Install(const std::string& fault);
  StepReport Uninstall(const std::string& fault);
  StepReport TerminalUpdate();
  StepReport HandEdit();
  StepReport DamageRecord();
  std::string DrawFault();
  // The invariant on every terminal.
  void CheckNothingLost(StepReport& report) const;

  std::mt19937 random_;
  Scene scene_;
  int steps_ = 0;
};
