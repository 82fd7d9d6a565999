#pragma once
// The terminals Tessaline is installed in, as the one entry in the list of installed programs
// keeps them: one text per terminal, "<role>|<layout>|<data folder>|<installation folder>|<chosen
// folder>". A bar cannot occur in a Windows path, so no field needs quoting.

#include <optional>
#include <string>
#include <vector>

#include "refusal.h"
#include "terminal_layout.h"

namespace installer {

struct ListedTerminal {
  Side role = Side::Provider;  // as last installed
  Terminal terminal;           // its active profile is not kept: an uninstallation visits every profile
};

std::wstring ListedTerminalText(const ListedTerminal& listed);

// Nothing for a text that is not five fields with a known role and layout, or has an empty
// folder: a hand-edited line is dropped rather than taken for a terminal elsewhere.
std::optional<ListedTerminal> ListedTerminalFromText(const std::wstring& text);

}  // namespace installer
