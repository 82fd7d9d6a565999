/*
 * Pins the wording of both UninstallMessage overloads. One takes bare results and speaks of a
 * removal whatever they hold; the other takes named terminals, vanished folders and, optionally,
 * terminals that failed, and chooses its sentences from them. Messages are compared whole, so
 * quotes, separators and the order of the clauses all count.
 */
#include "core/uninstall_message.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(UninstallMessage, NamesEveryFileLeftInPlaceOverBothTerminals) {
  const struct {
    const char* name;
    // The rows leave `installed` at its default of false, because this overload does not look at
    // it. The first list of a result holds the changed files, the second the missing originals.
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
  // Copied from `removed` to keep `installed` true: files left in place are named only for
  // terminals that count as installed.
  UninstallResult removedWithAChange = removed;
  removedWithAChange.changedFiles = {L"C:\\a\\experts\\Vantrel.ex4"};
  const UninstallResult neverThere;  // no record, nothing placed
  const struct {
    const char* name;
    std::vector<TerminalUninstall> terminals;
    // Vanished folders come last in the sentence, after the files left in place.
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
  // The third argument is left at its empty default, so "removed" stands here without naming a
  // folder.
  for (const auto& c : cases) EXPECT_EQ(UninstallMessage(c.terminals, c.vanished), c.message) << c.name;
}

// A terminal it could not remove from is named with its reason, and so is every terminal it did
// remove from: one "removed" beside a failure must not read as the whole outcome.
TEST(UninstallMessage, NamesEachTerminalWhenOneIsNotRemoved) {
  UninstallResult removed;
  removed.installed = true;
  // The reason holds quotes and a colon of its own and must come through unchanged.
  const std::vector<TerminalNotRemoved> failed{{L"B:\\mt", L"Nothing is removed: the install record \"x\" cannot be read"}};
  const std::vector<std::wstring> noneGone;
  // With a failure present, even a single success has to name its folder, and the failure starts a
  // new line after CR LF.
  EXPECT_EQ(UninstallMessage(std::vector<TerminalUninstall>{{L"A:\\mt", removed}}, noneGone, failed),
            L"Tessaline is removed from \"A:\\mt\"\r\n"
            L"Tessaline is not removed from \"B:\\mt\": Nothing is removed: the install record \"x\" cannot be read");
  // With no success before it, the failure opens the message without a leading line break.
  EXPECT_EQ(UninstallMessage(std::vector<TerminalUninstall>{}, noneGone, failed),
            L"Tessaline is not removed from \"B:\\mt\": Nothing is removed: the install record \"x\" cannot be read");
  // The `{}` result has `installed` false, so C:\mt joins the sentence of the success as never
  // installed, ahead of the failure's line.
  EXPECT_EQ(UninstallMessage(std::vector<TerminalUninstall>{{L"A:\\mt", removed}, {L"C:\\mt", {}}}, noneGone, failed),
            L"Tessaline is removed from \"A:\\mt\"; it was never installed in \"C:\\mt\"\r\n"
            L"Tessaline is not removed from \"B:\\mt\": Nothing is removed: the install record \"x\" cannot be read");
}

}  // namespace
}  // namespace installer
