#pragma once
// What a trader still has to do once an installation is completed, per terminal: start it, check
// why its expert was not seen, or nothing. The log says it in whole sentences, the wizard's last
// page in short lines.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "refusal.h"

namespace installer {

enum class TerminalAfterRun {
  NotRunning,     // not started by the run: the trader starts it
  ExpertRuns,     // its expert's library is loaded from its own folder
  ExpertNotSeen,  // started again, its expert not seen within the watch
};

struct TerminalLeft {
  Side side = Side::Provider;
  std::wstring folder;  // the installation folder
  TerminalAfterRun state = TerminalAfterRun::NotRunning;
};

// The text cut to `room` characters by "..." in its middle, so that a folder keeps its drive and
// its last name; a surrogate pair is never split.
std::wstring ShortenedInTheMiddle(std::wstring_view text, std::size_t room);

// One whole sentence per terminal, in the order given, for the log.
std::vector<std::wstring> WhatIsLeftLines(const std::vector<TerminalLeft>& terminals);

// For the done page: one short line per terminal, each folder shortened to `folderRoom`, then what
// to check said once when some expert was not seen.
std::vector<std::wstring> WhatIsLeftOnThePage(const std::vector<TerminalLeft>& terminals, std::size_t folderRoom);

}  // namespace installer
