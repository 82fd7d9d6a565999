#include "experts_seen.h"

#include <optional>
#include <vector>

#include "core/messages.h"
#include "standard_error.h"
#include "terminals/running_programs.h"
#include "terminals/terminal_resolution.h"

namespace installer {

void WatchExpertsStartedAgain(const CommandLine& commandLine, RunLog& log, DWORD limit) {
  std::vector<WatchedTerminal> watched;
  for (const auto& [side, folder] : {std::pair{Side::Provider, commandLine.provider},
                                     std::pair{Side::Processor, commandLine.processor}}) {
    if (!folder) continue;
    std::optional<Terminal> terminal = ResolveTerminal(*folder);
    if (terminal && TerminalRunsIn(terminal->installationFolder)) watched.push_back({std::move(*terminal), side});
  }
  if (watched.empty()) return;
  TellStandardError(messages::WaitingForExperts(limit / 1000));
  ExpertWatch watch;
  watch.limit = limit;
  watch.settled = [&log](const ExpertSighting& sighting) {
    TellStandardError(SightingText(sighting));
    log.Note(SightingText(sighting));
  };
  WatchExperts(watched, watch);
}

}  // namespace installer
