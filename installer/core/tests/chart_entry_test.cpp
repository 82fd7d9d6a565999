/*
 * Checks two helpers on literal values, with no files read: FindChartSymbol takes the symbol out
 * of a profile's lines, and ChartEntryText joins a symbol and a chart file name, less its
 * extension, into one text.
 */
#include "core/chart_entry.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

// The first line holding symbol= settles the answer even when its value is empty, so a later
// symbol=EURUSD does not rescue the profile.
TEST(FindChartSymbol, FirstSymbolLineDecides) {
  const std::string longSymbol(150, 'Z');
  const struct {
    const char* name;
    Lines lines;
    std::optional<std::string> symbol;
  } cases[] = {
      {"plain", {"<chart>", "symbol=EURUSD", "period=60"}, "EURUSD"},
      {"key case-blind, value keeps case", {"SYMBOL=gbpusd"}, "gbpusd"},
      {"anywhere in the line, untrimmed", {"  xsymbol= EUR USD \t"}, " EUR USD \t"},
      {"first of two", {"symbol=EURUSD", "symbol=GBPUSD"}, "EURUSD"},
      {"cut to 100", {"symbol=" + longSymbol}, std::string(100, 'Z')},
      {"empty symbol skips the profile", {"symbol=", "symbol=EURUSD"}, std::nullopt},
      {"no symbol line", {"<chart>", "period=60", "</chart>"}, std::nullopt},
      {"no lines", {}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindChartSymbol(c.lines), c.symbol) << c.name;
}

TEST(ChartEntryText, SymbolAndFileNameWithoutExtension) {
  EXPECT_EQ(ChartEntryText(L"EURUSD", L"chart01.chr"), L"EURUSD (chart01)");
  EXPECT_EQ(ChartEntryText(L"EUR(x)", L"a b.CHR"), L"EUR(x) (a b)");
  EXPECT_EQ(ChartEntryText(L"USDJPY", L"\u56fe\u8868.chr"), L"USDJPY (\u56fe\u8868)");
}

}  // namespace
}  // namespace installer
