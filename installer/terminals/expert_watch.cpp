/*
 * Polls terminals until each one's expert is seen or the time is up. WatchExperts keeps one
 * sighting per terminal at the same index, and a sighting once made is not taken back.
 * WatchTerminalsLeft sorts the chosen folders into running and not running, watches the running
 * ones, and writes the results into its list by position.
 */
#include "expert_watch.h"

#include <algorithm>

#include "core/expert_names.h"
#include "core/messages.h"
#include "expert_presence.h"
#include "running_programs.h"
#include "terminal_resolution.h"

namespace installer {

std::vector<ExpertSighting> WatchExperts(const std::vector<WatchedTerminal>& terminals, const ExpertWatch& watch) {
  std::vector<ExpertSighting> sightings;
  for (const WatchedTerminal& watched : terminals) sightings.push_back({watched.terminal.installationFolder, watched.side});
  const auto tell = [&watch](const ExpertSighting& sighting) {
    if (watch.settled) watch.settled(sighting);
  };
  if (watch.begins && !terminals.empty() && watch.limit > 0) watch.begins();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps: from 0xFFFFFFF0
  // to 0x10 is 32 ms.
  const DWORD start = GetTickCount();
  for (std::size_t waiting = terminals.size(); waiting > 0;) {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
      if (sightings[i].seen || !ExpertPresenceIn(terminals[i].terminal, terminals[i].side).expertSeen) continue;
      sightings[i].seen = true;
      --waiting;
      tell(sightings[i]);
    }
    const DWORD elapsed = GetTickCount() - start;
    // Tested after the look, so a limit of 0 still gives one look, and the subtraction below
    // cannot go under 0.
    if (waiting == 0 || elapsed >= watch.limit) break;
    // Cut to the time left: at 59800 of 60000 ms with a poll of 500 the pause is 200, which leaves
    // a last look near the limit.
    const DWORD pause = std::min(watch.poll, watch.limit - elapsed);
    if (!watch.pause) {
      Sleep(pause);
    } else if (!watch.pause(pause)) {
      break;
    }
  }
  for (const ExpertSighting& sighting : sightings) {
    if (!sighting.seen) tell(sighting);
  }
  return sightings;
}

std::vector<TerminalLeft> WatchTerminalsLeft(const std::vector<std::pair<Side, std::wstring>>& chosenFolders,
                                             const ExpertWatch& watch) {
  std::vector<TerminalLeft> left;
  std::vector<WatchedTerminal> watched;
  std::vector<std::size_t> watchedAt;
  for (const auto& [side, folder] : chosenFolders) {
    std::optional<Terminal> terminal = ResolveTerminal(folder);
    // Copied before the terminal is moved into watched below.
    const std::wstring named = terminal ? terminal->installationFolder : folder;
    if (terminal && TerminalRunsIn(terminal->installationFolder)) {
      // The position is noted before the entry is added, so watchedAt[i] is the place in left of
      // watched[i]. With folders running, stopped, running it holds 0 and 2.
      watchedAt.push_back(left.size());
      watched.push_back({std::move(*terminal), side});
      left.push_back({side, named, TerminalAfterRun::ExpertNotSeen});
    } else {
      left.push_back({side, named, TerminalAfterRun::NotRunning});
    }
  }
  const std::vector<ExpertSighting> sightings = WatchExperts(watched, watch);
  for (std::size_t i = 0; i < sightings.size(); ++i) {
    if (sightings[i].seen) left[watchedAt[i]].state = TerminalAfterRun::ExpertRuns;
  }
  return left;
}

std::wstring SightingText(const ExpertSighting& sighting) {
  return sighting.seen ? messages::ExpertRuns(ExpertName(sighting.side), sighting.installationFolder)
                       : messages::ExpertNotSeenYet(ExpertName(sighting.side), sighting.installationFolder);
}

}  // namespace installer
