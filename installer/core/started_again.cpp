#include "started_again.h"

#include "messages.h"
#include "what_is_left.h"

namespace installer {

std::wstring StartedAgainText(const std::vector<TerminalStartedAgain>& terminals, std::size_t folderRoom) {
  std::wstring said;
  for (const TerminalStartedAgain& terminal : terminals) {
    const std::wstring folder = ShortenedInTheMiddle(terminal.folder, folderRoom);
    if (!said.empty()) said += L"\r\n";
    switch (terminal.result) {
      case StartAgainResult::Started: said += messages::TerminalStartedAgain(folder); break;
      case StartAgainResult::StartedAfterWait: said += messages::TerminalStartedAgainAfterWait(folder); break;
      case StartAgainResult::StillRuns: said += messages::TerminalStillRuns(folder); break;
      case StartAgainResult::NotStarted: said += messages::TerminalNotStartedAgain(folder, terminal.problem); break;
    }
  }
  return said;
}

bool RunsAsBefore(const TerminalStartedAgain& terminal) {
  return terminal.result == StartAgainResult::Started || terminal.result == StartAgainResult::StartedAfterWait;
}

}  // namespace installer
