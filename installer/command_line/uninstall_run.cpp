#include "uninstall_run.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "application.h"
#include "core/messages.h"
#include "core/refusal.h"
#include "core/uninstall_message.h"
#include "files/file_identity.h"
#include "files/file_kinds.h"
#include "files/install_error.h"
#include "programs_entry/registration.h"
#include "run/uninstall.h"
#include "run_log.h"
#include "standard_error.h"
#include "terminals/chosen_terminals.h"
#include "terminals/terminal_closing.h"
#include "terminals/terminal_resolution.h"

namespace installer {

namespace {

// The terminals to uninstall from, and the listed ones whose folder is gone.
struct UninstallPlan {
  std::vector<Terminal> terminals;
  std::vector<Terminal> vanished;

  void Add(const Terminal& terminal) {
    std::vector<Terminal>& into = IsFolder(terminal.dataFolder) ? terminals : vanished;
    const bool known = std::any_of(into.begin(), into.end(),
                                   [&](const Terminal& other) { return SameTerminalFolder(other, terminal); });
    if (!known) into.push_back(terminal);
  }

  std::vector<std::wstring> ChosenFolders() const {
    std::vector<std::wstring> folders;
    for (const auto* list : {&terminals, &vanished}) {
      for (const Terminal& terminal : *list) folders.push_back(terminal.chosenFolder);
    }
    return folders;
  }
};

std::vector<std::wstring> GivenFolders(const CommandLine& commandLine) {
  std::vector<std::wstring> folders;
  if (commandLine.provider) folders.push_back(*commandLine.provider);
  if (commandLine.processor) folders.push_back(*commandLine.processor);
  return folders;
}

UninstallPlan EveryListedTerminal() {
  UninstallPlan plan;
  for (const ListedTerminal& listed : ListedTerminals()) plan.Add(listed.terminal);
  return plan;
}

// Each given terminal as the list records it: the data folder it was installed into may not be
// the one its folder resolves to today, when two data folders name one installation folder.
UninstallPlan GivenTerminals(const std::vector<std::wstring>& folders) {
  const std::vector<Terminal> given = TerminalsToUninstall(folders);
  const std::vector<ListedTerminal> listed = ListedTerminals();
  UninstallPlan plan;
  for (const Terminal& terminal : given) {
    bool recorded = false;
    for (const ListedTerminal& entry : listed) {
      if (SameTerminalFolder(entry.terminal, terminal) ||
          SameFolder(entry.terminal.installationFolder, terminal.installationFolder)) {
        plan.Add(entry.terminal);
        recorded = true;
      }
    }
    if (!recorded) plan.Add(terminal);
  }
  return plan;
}

// Refused while a terminal runs. A record that cannot be read refuses its own terminal only,
// in UninstallFromTerminal, before that terminal's first change.
void CheckUninstall(const UninstallPlan& plan) {
  for (const Terminal& terminal : plan.terminals) RefuseRunning(terminal, FocusField::None);
}

struct UninstallOutcome {
  std::wstring message;
  bool allRemoved = true;
};

// Each terminal on its own: one that is refused or fails (and is put back) stays listed and is
// named with its reason; the others are uninstalled and leave the list as soon as they are done.
UninstallOutcome Uninstall(const UninstallPlan& plan, RunNotes& journal) {
  std::vector<std::wstring> vanished;
  for (const Terminal& terminal : plan.vanished) {
    journal.Note(L"Skipped \"" + terminal.chosenFolder + L"\": its folder \"" + terminal.dataFolder +
                 L"\" no longer exists");
    vanished.push_back(terminal.chosenFolder);
  }
  UnlistTerminals(plan.vanished);
  std::vector<TerminalUninstall> results;
  std::vector<TerminalNotRemoved> notRemoved;
  for (const Terminal& terminal : plan.terminals) {
    journal.Note(L"Uninstalling from \"" + terminal.chosenFolder + L"\" (data folder \"" + terminal.dataFolder + L"\")");
    try {
      results.push_back({terminal.chosenFolder, UninstallFromTerminal(terminal, journal)});
    } catch (const InstallError& error) {
      journal.Note(L"Not removed from \"" + terminal.chosenFolder + L"\": " + error.Message());
      notRemoved.push_back({terminal.chosenFolder, error.Message()});
      continue;
    }
    UnlistTerminals({terminal});
  }
  return {UninstallMessage(results, vanished, notRemoved), notRemoved.empty()};
}

}  // namespace

int UninstallFromCommandLine(const CommandLine& commandLine) {
  const auto tell = [&commandLine](const std::wstring& text) {
    TellStandardError(text);
    if (!commandLine.silent) toolkit::Application::ShowMessage(text);
  };
  std::optional<UninstallPlan> listedPlan;
  std::vector<std::wstring> asked = GivenFolders(commandLine);
  if (commandLine.all) {
    try {
      listedPlan = EveryListedTerminal();
    } catch (const InstallError& error) {
      tell(error.Message());
      return kRefused;
    }
    asked = listedPlan->ChosenFolders();
  }
  if (!commandLine.silent && !asked.empty() &&
      !toolkit::Application::AskYesNo(messages::UninstallQuestion(asked))) {
    return kRefused;
  }

  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    tell(error.Message());
    return kRefused;
  }
  TerminalClosing closing;
  if (commandLine.closeTerminals) {
    closing.agree = [](const std::wstring&) { return true; };
  } else if (!commandLine.silent) {
    closing.agree = [](const std::wstring& folder) {
      return toolkit::Application::AskYesNo(messages::CloseTerminalToUninstall(folder));
    };
  }
  ClosedTerminals closed;
  std::wstring outcome;
  int exitCode = kSucceeded;
  try {
    std::optional<UninstallPlan> plan;
    closed.CheckClosingTerminals(closing, [&] {
      plan = listedPlan ? *listedPlan : GivenTerminals(GivenFolders(commandLine));
      CheckUninstall(*plan);
    });
    const UninstallOutcome done = Uninstall(*plan, *log);
    outcome = done.message;
    if (!done.allRemoved) exitCode = kRefused;
    log->Note(outcome);
  } catch (const InstallError& error) {
    outcome = error.Message();
    log->Note(L"Not removed: " + outcome);
    exitCode = kRefused;
  }
  // Whatever the outcome, the terminals closed for it run again.
  if (const std::wstring startedAgain = closed.StartAgain(closing); !startedAgain.empty()) {
    log->Note(startedAgain);
    outcome += L"\r\n" + startedAgain;
  }
  tell(outcome);
  return exitCode;
}

}  // namespace installer
