/*
 * Renders plans as lines of tab-separated fields, without changing the plans. PlanChangeLines
 * turns the changes of one plan into lines through Line and EditDetail. The installation and
 * uninstallation forms put the terminals to close in front of those lines and the changes to the
 * list of installed programs behind them. PlanText joins the finished lines into one text.
 */
#include "plan_text.h"

#include "core/decimal_text.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Leaves out the second tab when there is no detail. Line breaks and tabs in the detail become one
// space each, so a CR LF turns into two spaces and the count of fields holds. The path is put in
// as it is.
std::wstring Line(const wchar_t* verb, const std::wstring& path, std::wstring detail = {}) {
  // A reason of two lines stays on its line.
  for (wchar_t& c : detail) c = c == L'\r' || c == L'\n' || c == L'\t' ? L' ' : c;
  return std::wstring(verb) + L"\t" + path + (detail.empty() ? L"" : L"\t" + detail);
}

// Two blocks removed and an expert added give "remove 2 blocks, add <expert> to <chart>"; with one
// part missing, its comma goes too.
std::wstring EditDetail(const PlannedChange& change) {
  std::wstring detail;
  if (change.blocksRemoved > 0) {
    detail = L"remove " + WideDecimalText(static_cast<std::size_t>(change.blocksRemoved)) +
             (change.blocksRemoved == 1 ? L" block" : L" blocks");
  }
  if (!change.expertAdded.empty()) {
    if (!detail.empty()) detail += L", ";
    detail += L"add " + win32::WideFromAnsi(change.expertAdded) + L" to " + change.chartAdded;
  }
  // The first input opens with a comma because kept inputs come with an added expert:
  // ProfileEdits::Append sets both together.
  for (std::size_t i = 0; i < change.inputsKept.size(); ++i) {
    const KeptInput& kept = change.inputsKept[i];
    detail += (i == 0 ? L", keeping " : L", ") + win32::WideFromAnsi(kept.name) + L"=" + win32::WideFromAnsi(kept.value);
  }
  return detail;
}

void AddClosing(std::vector<std::wstring>& lines, const std::vector<std::wstring>& terminalsToClose) {
  for (const std::wstring& folder : terminalsToClose) lines.push_back(Line(L"close", folder));
}

}  // namespace

std::vector<std::wstring> PlanChangeLines(const RunPlan& plan) {
  using Kind = PlannedChange::Kind;
  std::vector<std::wstring> lines;
  for (const PlannedChange& change : plan.changes) {
    switch (change.kind) {
      case Kind::Copy:
        lines.push_back(Line(L"copy", change.path));
        break;
      case Kind::Replace:
        // The change carries the place of the original, so the KeepOriginal change planned before
        // it needs no line.
        lines.push_back(Line(L"replace", change.path, change.from.empty() ? L"" : L"original kept in " + change.from));
        break;
      case Kind::KeepOriginal:
        break;  // told on its replace line
      case Kind::Edit:
        lines.push_back(Line(L"edit", change.path, EditDetail(change)));
        break;
      case Kind::WriteRecord:
        lines.push_back(Line(L"record", change.path));
        break;
      case Kind::SetAsideRecord:
        lines.push_back(Line(L"set aside", change.path));
        break;
      case Kind::Delete:
        lines.push_back(Line(L"delete", change.path));
        break;
      case Kind::PutBack:
        lines.push_back(Line(L"put back", change.path, L"from " + change.from));
        break;
    }
  }
  return lines;
}

std::vector<std::wstring> InstallationPlanLines(const RunPlan& plan, const std::vector<std::wstring>& terminalsToClose,
                                                bool listed) {
  std::vector<std::wstring> lines;
  AddClosing(lines, terminalsToClose);
  for (std::wstring& line : PlanChangeLines(plan)) lines.push_back(std::move(line));
  if (listed) {
    for (const Terminal& terminal : plan.terminals) lines.push_back(Line(L"list", terminal.installationFolder));
  }
  return lines;
}

// Vanished terminals come first, then each remaining one with its changes, the files it keeps and
// its unlist line.
std::vector<std::wstring> UninstallationPlanLines(const UninstallationPlan& plan,
                                                  const std::vector<std::wstring>& terminalsToClose, bool listed) {
  std::vector<std::wstring> lines;
  AddClosing(lines, terminalsToClose);
  for (const Terminal& terminal : plan.vanished) {
    lines.push_back(Line(L"skip", terminal.chosenFolder));
    if (listed) lines.push_back(Line(L"unlist", terminal.chosenFolder));
  }
  for (const TerminalUninstallation& each : plan.terminals) {
    // A refused terminal gets this single line: it has no changes to tell and stays on the list of
    // installed programs.
    if (!each.planned) {
      lines.push_back(Line(L"not removed", each.terminal.chosenFolder, each.refused));
      continue;
    }
    for (std::wstring& line : PlanChangeLines(each.planned->plan)) lines.push_back(std::move(line));
    for (const std::wstring& path : each.planned->result.changedFiles) {
      lines.push_back(Line(L"keep", path, L"changed since installing"));
    }
    for (const std::wstring& path : each.planned->result.missingOriginals) {
      lines.push_back(Line(L"keep", path, L"its original is missing"));
    }
    if (listed) lines.push_back(Line(L"unlist", each.terminal.chosenFolder));
  }
  return lines;
}

// No lines give an empty text, without a lone line end.
std::wstring PlanText(const std::vector<std::wstring>& lines) {
  std::wstring text;
  for (const std::wstring& line : lines) text += line + L"\r\n";
  return text;
}

}  // namespace installer
