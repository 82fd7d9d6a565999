/*
 * Reports one list of terminals in two independent ways: as a table for scripts and as sentences
 * for whatever is not well. Neither depends on the other having been called.
 */
#include "terminal_status.h"

#include "expert_names.h"
#include "messages.h"

namespace installer {

namespace {

constexpr const wchar_t* kHeader = L"InstallationFolder\tSide\tRunning\tExpertRuns\tChart";
constexpr const wchar_t* kLineEnd = L"\r\n";

const wchar_t* YesNo(bool value) { return value ? L"yes" : L"no"; }

}  // namespace

std::wstring TerminalStatusText(const std::vector<TerminalStatus>& terminals) {
  std::wstring text = std::wstring(kHeader) + kLineEnd;
  for (const TerminalStatus& terminal : terminals) {
    // An empty chart leaves the line ending in a tab, so it still has the header's four tabs.
    text += terminal.installationFolder + L'\t' + (terminal.side == Side::Provider ? L"provider" : L"processor") +
            L'\t' + YesNo(terminal.running) + L'\t' + YesNo(terminal.expertSeen) + L'\t' + terminal.chart + kLineEnd;
  }
  return text;
}

std::vector<std::wstring> StatusProblems(const std::vector<TerminalStatus>& terminals) {
  // Without this, an empty list would give no problems and so read as success.
  if (terminals.empty()) return {messages::InstalledInNoTerminal()};
  std::vector<std::wstring> problems;
  for (const TerminalStatus& terminal : terminals) {
    // A terminal that does not run gets this sentence alone, whatever expertSeen says; the chart
    // plays no part.
    if (!terminal.running) {
      problems.push_back(messages::TerminalNotRunning(terminal.installationFolder));
    } else if (!terminal.expertSeen) {
      problems.push_back(messages::ExpertNotSeen(ExpertName(terminal.side), terminal.installationFolder));
    }
  }
  return problems;
}

}  // namespace installer
