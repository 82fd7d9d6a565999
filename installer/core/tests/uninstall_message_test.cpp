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

TEST(UninstallMessage, SaysRemovedOnlyWhereItWasInstalledAndNamesTheRest) {
  UninstallResult removed;
  removed.installed = true;
  UninstallResult removedWithAChange = removed;
  removedWithAChange.changedFiles = {L"C:\\a\\experts\\Vantrel.ex4"};
  const UninstallResult neverThere;  // no record, nothing placed
  const struct {
    const char* name;
    std::vector<TerminalUninstall> terminals;
    std::vector<std::wstring> vanished;
    const wchar_t* message;
  } cases[] = {
      {"removed from all", {{L"C:\\a", removed}, {L"C:\\b", removed}}, {}, L"Tessaline is removed"},
      {"never in the one terminal given", {{L"C:\\a", neverThere}}, {},
       L"Tessaline was never installed in \"C:\\a\""},
      {"removed from one, never in the other, a changed file",
       {{L"C:\\a", removedWithAChange}, {L"D:\\b", neverThere}},
       {},
       L"Tessaline is removed; it was never installed in \"D:\\b\"; changed since installing, these files stay: "
       L"\"C:\\a\\experts\\Vantrel.ex4\""},
      {"a folder gone", {{L"C:\\a", removed}, {L"C:\\c", removed}}, {L"C:\\b"},
       L"Tessaline is removed; these folders no longer exist, so nothing was removed from them: \"C:\\b\""},
      {"every folder gone", {}, {L"C:\\a", L"C:\\b"},
       L"These folders no longer exist, so nothing was removed from them: \"C:\\a\", \"C:\\b\""},
      {"nothing listed", {}, {}, L"Tessaline is in no terminal"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninstallMessage(c.terminals, c.vanished), c.message) << c.name;
}

}  // namespace
}  // namespace installer
