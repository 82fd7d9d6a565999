/*
 * Reads a chart's symbol out of its profile lines and builds the text that a list shows for it.
 */
#include "chart_entry.h"

namespace installer {

std::optional<std::string> FindChartSymbol(const Lines& lines) {
  constexpr std::string_view key = "symbol=";
  for (const std::string& line : lines) {
    const std::size_t at = FindIgnoringCase(line, key);
    if (at == std::string::npos) continue;
    std::string symbol = line.substr(at + key.size(), kMaxSymbolLength);
    // The first line with the key decides: an empty symbol there ends the search.
    if (symbol.empty()) return std::nullopt;
    return symbol;
  }
  return std::nullopt;
}

std::wstring ChartEntryText(std::wstring_view symbol, std::wstring_view profileFileName) {
  // Drops four characters unchecked: chart01.chr has 11, so 7 remain. A shorter name gives an
  // empty stem.
  const std::wstring_view stem = profileFileName.substr(0, profileFileName.size() >= 4 ? profileFileName.size() - 4 : 0);
  std::wstring entry(symbol);
  entry += L" (";
  entry += stem;
  entry += L")";
  return entry;
}

}  // namespace installer
