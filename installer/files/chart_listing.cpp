/*
 * Finds a terminal's *.chr profiles and offers those with a symbol as charts. ListCharts collects
 * the names first, then reads one profile at a time and hands its chart over before reading the
 * next. The root overloads only resolve the root with TerminalAt and pass the terminal on.
 */
#include "chart_listing.h"

#include <windows.h>

#include "profile_file.h"
#include "terminal_resolution.h"
#include "win32/find_enumeration.h"

namespace installer {

std::vector<std::string> ChartProfileNames(const Terminal& terminal) {
  std::vector<std::string> names;
  // Gathered first: the enumeration is closed before any profile is rewritten beside it.
  for (win32::FindEnumeration entries(terminal.ProfilesFolder() + "\\*.chr"); entries.Current(); entries.Next()) {
    const WIN32_FIND_DATAA& entry = *entries.Current();
    // A folder may be called something.chr as well.
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    names.emplace_back(entry.cFileName);
  }
  return names;
}

std::vector<std::string> ChartProfileNames(const std::string& root) { return ChartProfileNames(TerminalAt(root)); }

void ListCharts(const Terminal& terminal, const std::function<void(const ChartChoice&)>& add) {
  for (const std::string& name : ChartProfileNames(terminal)) {
    const std::optional<std::string> symbol = FindChartSymbol(ReadProfile(terminal.ChartProfilePath(name)));
    // A profile without a symbol is left out silently, not treated as an error.
    if (symbol) add(ChartChoice{ChartEntryText(*symbol, name), name});
  }
}

void ListCharts(const std::string& root, const std::function<void(const ChartChoice&)>& add) {
  ListCharts(TerminalAt(root), add);
}

}  // namespace installer
