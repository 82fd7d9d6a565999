#pragma once
// What a chart list shows for one chart profile.

#include <optional>
#include <string>
#include <string_view>

#include "profile_text.h"

namespace installer {

inline constexpr std::size_t kMaxSymbolLength = 100;

// Text after "symbol=" (key found case-blind, anywhere in the line, untrimmed) in the first line
// holding it, cut to 100 characters; nothing when no line holds it or the symbol is empty.
std::optional<std::string> FindChartSymbol(const Lines& lines);

// "EURUSD (chart01)" for symbol EURUSD and profile file chart01.chr.
std::wstring ChartEntryText(std::wstring_view symbol, std::wstring_view profileFileName);

// One item of a chart list: what is shown, and the profile it stands for. The run edits the
// profile by this file name, never by re-reading the shown text.
struct ChartChoice {
  std::wstring entry;
  std::wstring profileFileName;  // as the file system reports it, ".chr" included
};

}  // namespace installer
