#pragma once
// The terminals Tessaline is installed in as `installer.exe /status` prints them for a script: a
// header line, then one line per terminal, fields separated by tabs, as /list prints its own. The
// chart, which may be empty, comes last, so that a reader that folds repeated separators (cmd's
// `for /f`) still numbers the others right.

#include <string>
#include <vector>

#include "refusal.h"

namespace installer {

struct TerminalStatus {
  std::wstring installationFolder;
  Side side = Side::Provider;
  bool running = false;
  bool expertSeen = false;  // its expert's library is loaded from its own libraries folder
  std::wstring chart;       // the chart profile carrying our block in the profile it opens; empty: none
};

// The header and the lines, each ended by CR LF, in the order given.
std::wstring TerminalStatusText(const std::vector<TerminalStatus>& terminals);

// What keeps the status from exit 0, one sentence per terminal that does not run with its expert
// seen; with no terminal at all, that Tessaline is installed in none. Empty: all is well.
std::vector<std::wstring> StatusProblems(const std::vector<TerminalStatus>& terminals);

}  // namespace installer
