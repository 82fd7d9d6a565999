#include "uninstallation.h"

#include <algorithm>

#include "core/uninstall_message.h"
#include "terminals/chosen_terminals.h"
#include "files/file_identity.h"
#include "files/file_kinds.h"
#include "files/install_error.h"
#include "terminals/terminal_resolution.h"
#include "plan_text.h"
#include "run_plan.h"

namespace installer {

namespace {

// Each given terminal as the list records it: the data folder it was installed into may not be
// the one its folder resolves to today, when two data folders name one installation folder.
UninstallTargets GivenTerminals(const UninstallRequest& request, const std::vector<std::wstring>& countedClosed) {
  const std::vector<Terminal> given = TerminalsToUninstall(request.folders, countedClosed);
  const std::vector<ListedTerminal> listed = request.listed ? request.listed() : std::vector<ListedTerminal>();
  UninstallTargets targets;
  for (const Terminal& terminal : given) {
    bool recorded = false;
    for (const ListedTerminal& entry : listed) {
      if (SameTerminalFolder(entry.terminal, terminal) ||
          SameFolder(entry.terminal.installationFolder, terminal.installationFolder)) {
        targets.Add(entry.terminal);
        recorded = true;
      }
    }
    if (!recorded) targets.Add(terminal);
  }
  return targets;
}

// The checks in their order, closing terminals as `closed` allows, then each terminal's plan.
// Refused whole while a terminal runs; a record that cannot be trusted refuses its own terminal
// only, before that terminal's first change.
UninstallationPlan CheckedPlan(const UninstallRequest& request, RunNotes& log, ClosedTerminals& closed) {
  PlanFirst journal(log);
  std::optional<UninstallTargets> targets;
  closed.CheckClosingTerminals(request.closing, [&] {
    targets = request.everyListed ? *request.everyListed : GivenTerminals(request, closed.CountedClosed());
    for (const Terminal& terminal : targets->terminals) RefuseRunning(terminal, FocusField::None, closed.CountedClosed());
  });
  UninstallationPlan plan{targets->vanished, {}};
  for (const Terminal& terminal : targets->terminals) {
    journal.Note(L"Uninstalling from \"" + terminal.chosenFolder + L"\" (data folder \"" + terminal.dataFolder + L"\")");
    TerminalUninstallation each{terminal, {}, {}};
    try {
      each.planned = PlanUninstallFromTerminal(terminal, journal);
      CheckPlan(each.planned->plan, journal);
    } catch (const InstallError& error) {
      each.planned.reset();
      each.refused = error.Message();
    }
    plan.terminals.push_back(std::move(each));
  }
  journal.TellPlan(UninstallationPlanLines(plan, closed.Asked(), static_cast<bool>(request.unlist)));
  return plan;
}

// Each terminal on its own: one that is refused or fails (and is put back) stays listed and is
// named with its reason; the others are uninstalled and leave the list as soon as they are done.
UninstallationOutcome Uninstall(const UninstallRequest& request, const UninstallationPlan& plan, RunNotes& journal) {
  std::vector<std::wstring> vanished;
  for (const Terminal& terminal : plan.vanished) {
    journal.Note(L"Skipped \"" + terminal.chosenFolder + L"\": its folder \"" + terminal.dataFolder +
                 L"\" no longer exists");
    vanished.push_back(terminal.chosenFolder);
  }
  if (request.unlist) request.unlist(plan.vanished);
  std::vector<TerminalUninstall> results;
  std::vector<TerminalNotRemoved> notRemoved;
  for (const TerminalUninstallation& each : plan.terminals) {
    const std::wstring& folder = each.terminal.chosenFolder;
    try {
      if (!each.planned) throw InstallError(each.refused);
      ApplyPlan(each.planned->plan, journal);
      results.push_back({folder, each.planned->result});
    } catch (const InstallError& error) {
      journal.Note(L"Not removed from \"" + folder + L"\": " + error.Message());
      notRemoved.push_back({folder, error.Message()});
      continue;
    }
    if (request.unlist) request.unlist({each.terminal});
  }
  return {UninstallMessage(results, vanished, notRemoved), notRemoved.empty(), {}};
}

}  // namespace

void UninstallTargets::Add(const Terminal& terminal) {
  std::vector<Terminal>& into = IsFolder(terminal.dataFolder) ? terminals : vanished;
  const bool known = std::any_of(into.begin(), into.end(),
                                 [&](const Terminal& other) { return SameTerminalFolder(other, terminal); });
  if (!known) into.push_back(terminal);
}

std::vector<std::wstring> UninstallTargets::ChosenFolders() const {
  std::vector<std::wstring> folders;
  for (const auto* list : {&terminals, &vanished}) {
    for (const Terminal& terminal : *list) folders.push_back(terminal.chosenFolder);
  }
  return folders;
}

UninstallTargets EveryListedTerminal(const std::vector<ListedTerminal>& listed) {
  UninstallTargets targets;
  for (const ListedTerminal& entry : listed) targets.Add(entry.terminal);
  return targets;
}

UninstallationOutcome CheckAndUninstall(const UninstallRequest& request, RunNotes& journal) {
  ClosedTerminals closed;
  UninstallationOutcome outcome;
  try {
    outcome = Uninstall(request, CheckedPlan(request, journal, closed), journal);
    journal.Note(outcome.message);
  } catch (const InstallError& error) {
    outcome = {error.Message(), false, {}};
    journal.Note(L"Not removed: " + outcome.message);
  }
  // Whatever the outcome, the terminals closed for it run again.
  outcome.startedAgain = closed.StartAgain(request.closing);
  if (!outcome.startedAgain.empty()) journal.Note(StartedAgainText(outcome.startedAgain));
  return outcome;
}

UninstallationPreview PreviewUninstallation(const UninstallRequest& request) {
  RunNotes unrecorded;
  ClosedTerminals counted = ClosedTerminals::CountedOnly();
  UninstallationPreview preview;
  try {
    preview.plan = CheckedPlan(request, unrecorded, counted);
  } catch (const InstallError& error) {
    preview.refusal = error.Message();
  }
  preview.terminalsToClose = counted.Asked();
  return preview;
}

}  // namespace installer
