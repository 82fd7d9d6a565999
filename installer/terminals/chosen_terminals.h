#pragma once
// The one place that decides what a chosen folder stands for and which choices are refused
// before anything changes. The wizard's pick, the installation (wizard and command line) and the
// uninstallation all go through it, so none of them can act where another would refuse.
// Refusals are thrown as RunRefused.

#include <string>
#include <utility>
#include <vector>

#include "core/refusal.h"
#include "core/terminal_layout.h"

namespace installer {

// The terminal a folder picked in the folder dialog stands for.
Terminal PickedTerminal(const std::wstring& folder);

struct TerminalPair {
  Terminal provider;
  Terminal processor;
};

// Both sides of an installation, provider first at each step: each folder given, existing and a
// terminal; two different terminals (also when spelled differently). Running or not.
TerminalPair ChosenTerminals(const std::wstring& providerFolder, const std::wstring& processorFolder);

// ChosenTerminals, then neither running. `countedClosed`: installation folders a plan takes as
// closed (ClosedTerminals::CountedClosed).
TerminalPair TerminalsToInstall(const std::wstring& providerFolder, const std::wstring& processorFolder,
                                const std::vector<std::wstring>& countedClosed = {});

// The terminals of an uninstallation: each folder existing and a terminal, none running. One
// terminal named twice is uninstalled once.
std::vector<Terminal> TerminalsToUninstall(const std::vector<std::wstring>& folders,
                                           const std::vector<std::wstring>& countedClosed = {});

// A terminal that still runs writes its chart profiles back when it closes, and a running
// processor holds its library loaded: refused as TerminalRunning (terminal_closing.h), unless
// its installation folder is one of `countedClosed`.
void RefuseRunning(const Terminal& terminal, FocusField field, const std::vector<std::wstring>& countedClosed = {});

}  // namespace installer
