/*
 * Takes one reading of each listed terminal, prints them all as one text, then derives the exit
 * code from the same readings. The text goes out before the problems are judged, so a script gets
 * the full status even when the code is kRefused. A failed write ends the run before the problems
 * are told.
 */
#include "terminal_status.h"

#include <exception>
#include <vector>

#include "core/messages.h"
#include "core/terminal_status.h"
#include "programs_entry/registration.h"
#include "standard_error.h"
#include "standard_output.h"
#include "terminals/active_profile.h"
#include "terminals/expert_chart.h"
#include "terminals/expert_presence.h"
#include "win32/wide_text.h"

namespace installer {

int ReportTerminalStatus() {
  try {
    std::vector<TerminalStatus> statuses;
    for (const ListedTerminal& listed : ListedTerminalsAsTheyStand()) {
      // A copy, since the profile is filled in below and both later look-ups take the terminal
      // with it set.
      Terminal terminal = listed.terminal;
      // The entry does not keep it: the profile the terminal opens is the one it names now.
      terminal.activeProfile = ActiveProfileName(terminal.ProfilesFolder());
      const ExpertPresence presence = ExpertPresenceIn(terminal, listed.role);
      statuses.push_back({terminal.installationFolder, listed.role, presence.terminalRuns, presence.expertSeen,
                          ChartRunningExpert(terminal, listed.role).value_or(std::wstring())});
    }
    if (!WriteStandardOutput(TerminalStatusText(statuses))) {
      TellStandardError(messages::StreamWriteError());
      return kRefused;
    }
    const std::vector<std::wstring> problems = StatusProblems(statuses);
    for (const std::wstring& problem : problems) TellStandardError(problem);
    return problems.empty() ? kSucceeded : kRefused;
  } catch (const std::exception& error) {
    TellStandardError(win32::WideFromUtf8(error.what()));
  }
  return kRefused;
}

}  // namespace installer
