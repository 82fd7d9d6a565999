#pragma once
// The watch after a run that started terminals again: each terminal is looked at until its expert
// is seen running (ExpertPresenceIn) or the watch is over. Not seeing it is no failure of the run:
// the trader may not have switched on AutoTrading or DLL imports yet.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/refusal.h"
#include "core/terminal_layout.h"
#include "core/what_is_left.h"

namespace installer {

inline constexpr DWORD kExpertWatchLimit = 60000;  // milliseconds
inline constexpr DWORD kExpertWatchPoll = 500;

struct WatchedTerminal {
  Terminal terminal;
  Side side = Side::Provider;
};

struct ExpertSighting {
  std::wstring installationFolder;
  Side side = Side::Provider;
  bool seen = false;
};

struct ExpertWatch {
  DWORD limit = kExpertWatchLimit;
  DWORD poll = kExpertWatchPoll;
  // Waits the milliseconds between two looks: the wizard keeps painting there. False stops the
  // watch. Without it, a plain wait.
  std::function<bool(DWORD milliseconds)> pause;
  // Told once before the first look, when there is a terminal to watch and a limit above 0.
  std::function<void()> begins;
  // Told of each terminal once it is settled: seen, or not seen when the watch ends.
  std::function<void(const ExpertSighting&)> settled;
};

// Each terminal once, in the order given.
std::vector<ExpertSighting> WatchExperts(const std::vector<WatchedTerminal>& terminals, const ExpertWatch& watch);

// A completed installation's terminals as they stand, each chosen folder in the order given: one
// that does not run is left to start; those that run are watched, seen or not. Each is named by its
// installation folder (the folder as chosen when it is no terminal any more).
std::vector<TerminalLeft> WatchTerminalsLeft(const std::vector<std::pair<Side, std::wstring>>& chosenFolders,
                                             const ExpertWatch& watch);

// What the front ends say of a sighting: messages::ExpertRuns or ExpertNotSeenYet.
std::wstring SightingText(const ExpertSighting& sighting);

}  // namespace installer
