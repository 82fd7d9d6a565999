#pragma once
// Taking Tessaline out of terminals again: which terminals, the checks in their order, each
// terminal's plan, and the run. The front ends (the command line, the list of installed programs)
// only choose how the outcome is shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/entry_terminals.h"
#include "core/started_again.h"
#include "core/terminal_layout.h"
#include "run_notes.h"
#include "terminals/terminal_closing.h"
#include "terminal_uninstall.h"

namespace installer {

// The terminals to uninstall from, and the listed ones whose folder is gone.
struct UninstallTargets {
  std::vector<Terminal> terminals;
  std::vector<Terminal> vanished;

  void Add(const Terminal& terminal);
  std::vector<std::wstring> ChosenFolders() const;
};

// Every terminal the list of installed programs names, by the data folder it was installed into.
UninstallTargets EveryListedTerminal(const std::vector<ListedTerminal>& listed);

struct UninstallRequest {
  // With /all: EveryListedTerminal, read before the user is asked. Otherwise the folders given.
  std::optional<UninstallTargets> everyListed;
  std::vector<std::wstring> folders;
  // The terminals the entry lists, and taking them off it; may throw InstallError.
  std::function<std::vector<ListedTerminal>()> listed;
  std::function<void(const std::vector<Terminal>&)> unlist;
  TerminalClosing closing;  // without it, a running terminal is refused
};

// Each terminal's plan, or why it cannot be uninstalled (an untrusted record, a profile that
// cannot be read): that refuses that terminal only.
struct TerminalUninstallation {
  Terminal terminal;
  std::optional<TerminalUninstallPlan> planned;
  std::wstring refused;
};

struct UninstallationPlan {
  std::vector<Terminal> vanished;
  std::vector<TerminalUninstallation> terminals;
};

struct UninstallationOutcome {
  std::wstring message;  // refused whole, or each terminal's result
  bool allRemoved = true;
  std::vector<TerminalStartedAgain> startedAgain;  // the terminals closed for the run, after it
};

// The checks (each folder given a terminal, as the list records it; none running, closing those
// that run as `closing` allows and checking again), each terminal's plan and check, then each
// terminal uninstalled on its own and taken off the list as soon as it is done; the listed ones
// whose folder is gone are skipped and taken off the list. Every step goes to the journal.
UninstallationOutcome CheckAndUninstall(const UninstallRequest& request, RunNotes& journal);

// The same checks and plans, changing nothing: `listed` must only read, no terminal is closed.
struct UninstallationPreview {
  std::optional<std::wstring> refusal;
  UninstallationPlan plan;
  std::vector<std::wstring> terminalsToClose;
};
UninstallationPreview PreviewUninstallation(const UninstallRequest& request);

}  // namespace installer
