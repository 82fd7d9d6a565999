#pragma once
// What became of each terminal a run closed, once the run was over: said in whole sentences to the
// log and the command line, with shortened folders on the wizard's last page.

#include <cstddef>
#include <string>
#include <vector>

namespace installer {

enum class StartAgainResult {
  Started,           // closed in the wait and started again
  StartedAfterWait,  // refused as not closed, it ended later and was started again
  StillRuns,         // refused as not closed, it had not ended when the watch for it stopped
  NotStarted,        // it ended, but could not be started again
};

struct TerminalStartedAgain {
  std::wstring folder;  // the installation folder
  StartAgainResult result = StartAgainResult::Started;
  std::wstring problem;  // NotStarted: the system's reason
};

// One sentence per terminal, CR LF between them, each folder shortened in the middle to
// `folderRoom` characters; empty when no terminal was closed.
std::wstring StartedAgainText(const std::vector<TerminalStartedAgain>& terminals,
                              std::size_t folderRoom = std::wstring::npos);

// Whether the terminal runs as it did before the run: the page's own line for it then says the rest.
bool RunsAsBefore(const TerminalStartedAgain& terminal);

}  // namespace installer
