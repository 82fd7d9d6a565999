/*
 * Turns the folders of a command line into a watch on their terminals, tells its progress on
 * standard error while it lasts, and notes in the log the lines made from its result.
 */
#include "experts_seen.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/messages.h"
#include "core/what_is_left.h"
#include "standard_error.h"

namespace installer {

void TellWhatIsLeft(const CommandLine& commandLine, bool startedAgain, RunLog& log, DWORD limit) {
  std::vector<std::pair<Side, std::wstring>> chosen;
  for (const auto& [side, folder] : {std::pair{Side::Provider, commandLine.provider},
                                     std::pair{Side::Processor, commandLine.processor}}) {
    // A side without a folder on the command line is left out of the watch.
    if (folder) chosen.emplace_back(side, *folder);
  }
  ExpertWatch watch;
  // A terminal that runs without the run having started it again gets one look.
  watch.limit = startedAgain ? limit : 0;
  watch.begins = [&watch] { TellStandardError(messages::WaitingForExperts(watch.limit / 1000)); };
  watch.settled = [](const ExpertSighting& sighting) { TellStandardError(SightingText(sighting)); };
  for (const std::wstring& line : WhatIsLeftLines(WatchTerminalsLeft(chosen, watch))) log.Note(line);
}

}  // namespace installer
