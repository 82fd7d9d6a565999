#include "core/uninstall_message.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(UninstallMessage, NamesEveryFileLeftInPlaceOverBothTerminals) {
  const struct {
    const char* name;
    std::vector<UninstallResult> results;
    const wchar_t* message;
  } cases[] = {
      {"nothing left", {{}, {}}, L"Tessaline is removed"},
      {"changed files of both terminals",
       {{{L"P:\\mt\\experts\\Vantrel.ex4"}, {}}, {{L"Q:\\x, y\\MQL4\\Libraries\\Quorbin.dll"}, {}}},
       L"Tessaline is removed; changed since installing, these files stay: \"P:\\mt\\experts\\Vantrel.ex4\", "
       L"\"Q:\\x, y\\MQL4\\Libraries\\Quorbin.dll\""},
      {"an original gone and a file changed",
       {{{L"P:\\a.dll"}, {L"P:\\StdLib.ex4"}}},
       L"Tessaline is removed; changed since installing, these files stay: \"P:\\a.dll\"; their originals are "
       L"missing from the backup, so these files stay: \"P:\\StdLib.ex4\""},
  };
  for (const auto& c : cases) EXPECT_EQ(UninstallMessage(c.results), c.message) << c.name;
}

}  // namespace
}  // namespace installer
