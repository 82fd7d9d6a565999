#include "found_terminals.h"

#include <algorithm>

namespace installer {

namespace {

constexpr const wchar_t* kHeader = L"InstallationFolder\tLayout\tRunning\tTessaline\tDataFolder\tActiveProfile";
constexpr const wchar_t* kLineEnd = L"\r\n";

const wchar_t* LayoutName(FoundLayout layout) {
  switch (layout) {
    case FoundLayout::Portable: return L"portable";
    case FoundLayout::Classic: return L"classic";
    case FoundLayout::DataFolder: break;
  }
  return L"data-folder";
}

const wchar_t* YesNo(bool value) { return value ? L"yes" : L"no"; }

wchar_t FoldedAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool BeforeCaseBlind(const std::wstring& a, const std::wstring& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](wchar_t x, wchar_t y) { return FoldedAscii(x) < FoldedAscii(y); });
}

// Keys, not the disk: every sighting meets every terminal found before it.
bool SameTerminal(const FoundTerminal& a, const FoundTerminal& b) {
  if (a.installationKey == b.installationKey) return true;
  return !a.dataKey.empty() && a.dataKey == b.dataKey;
}

}  // namespace

void AddFoundTerminal(std::vector<FoundTerminal>& found, FoundTerminal terminal) {
  for (FoundTerminal& known : found) {
    if (!SameTerminal(known, terminal)) continue;
    const bool running = known.running || terminal.running;
    // Data folders are matched by how origin.txt spells the installation, so one spelling of a
    // folder may find its data folder where another does not.
    if (known.dataFolder.empty() && !terminal.dataFolder.empty()) {
      terminal.installationFolder = std::move(known.installationFolder);
      known = std::move(terminal);
    }
    known.running = running;
    return;
  }
  found.push_back(std::move(terminal));
}

std::wstring TerminalListText(const std::vector<FoundTerminal>& terminals) {
  // A handful of terminals: sorting by insertion keeps the installer small, and ties in order.
  std::vector<const FoundTerminal*> ordered;
  for (const FoundTerminal& terminal : terminals) {
    const auto place = std::upper_bound(ordered.begin(), ordered.end(), &terminal,
                                        [](const FoundTerminal* a, const FoundTerminal* b) {
                                          return BeforeCaseBlind(a->installationFolder, b->installationFolder);
                                        });
    ordered.insert(place, &terminal);
  }
  std::wstring text = std::wstring(kHeader) + kLineEnd;
  for (const FoundTerminal* found : ordered) {
    const FoundTerminal& terminal = *found;
    text += terminal.installationFolder + L'\t' + LayoutName(terminal.layout) + L'\t' + YesNo(terminal.running) +
            L'\t' + YesNo(terminal.tessaline) + L'\t' + terminal.dataFolder + L'\t' + terminal.activeProfile +
            kLineEnd;
  }
  return text;
}

}  // namespace installer
