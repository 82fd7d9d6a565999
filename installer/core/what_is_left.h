#pragma once
// What a trader still has to do once an installation is completed, per terminal: start it, check
// why its expert was not seen, or nothing. The wizard's last page and the log say the same lines.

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

inline constexpr std::size_t kWholeFolder = std::wstring_view::npos;

// The text cut to `room` characters by "..." in its middle, so that a folder keeps its drive and
// its last name; a surrogate pair is never split.
std::wstring ShortenedInTheMiddle(std::wstring_view text, std::size_t room);

// One sentence per terminal, in the order given, each folder shortened to `folderRoom`.
std::vector<std::wstring> WhatIsLeftLines(const std::vector<TerminalLeft>& terminals,
                                          std::size_t folderRoom = kWholeFolder);

}  // namespace installer
