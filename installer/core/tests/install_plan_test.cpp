/*
 * Checks path building, the tests on the two chosen root folders and the polishing of message
 * text, using strings alone. The provider comes ahead of the processor throughout: its files lead
 * the copy table, and its trouble is reported first. A root check returns an optional problem with
 * a message and the field to focus. Whether a terminal runs is asked through a function passed in,
 * so these tests need no terminal.
 */
#include "core/install_plan.h"
#include "core/message_text.h"
#include "core/root_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace installer {
namespace {

TEST(ExecutableFolder, UpToTheLastBackslashKeepingADriveRoot) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\installer.exe", "C:\\"},
      {"C:\\a\\b.exe", "C:\\a"},
      {"C:\\a b\\c\\setup.exe", "C:\\a b\\c"},
      {"\\\\server\\share\\x.exe", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecutableFolder(c.path), c.folder) << c.path;
}

TEST(CopyTable, SixCopiesInOrder) {
  // The source folder is a drive root that already ends in a backslash, and the join adds its own,
  // hence the doubled one before Files. StdLib.ex4 has one source and goes to both roots.
  const std::vector<CopyStep> steps = CopyTable("C:\\", "P:\\mt", "Q:\\mt");
  const std::vector<CopyStep> expected = {
      {"C:\\\\Files\\Vantrel.ex4", "P:\\mt\\experts\\Vantrel.ex4", "Can not copy Vantrel.ex4"},
      {"C:\\\\Files\\Vantrel.dll", "P:\\mt\\experts\\Libraries\\Vantrel.dll", "Can not copy Vantrel.dll"},
      {"C:\\\\Files\\StdLib.ex4", "P:\\mt\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
      {"C:\\\\Files\\Quorbin.ex4", "Q:\\mt\\experts\\Quorbin.ex4", "Can not copy Quorbin.ex4"},
      {"C:\\\\Files\\Quorbin.dll", "Q:\\mt\\experts\\Libraries\\Quorbin.dll", "Can not copy Quorbin.dll"},
      {"C:\\\\Files\\StdLib.ex4", "Q:\\mt\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
  };
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].source, expected[i].source) << i;
    EXPECT_EQ(steps[i].target, expected[i].target) << i;
    EXPECT_EQ(steps[i].failureMessage, expected[i].failureMessage) << i;
  }
}

TEST(ChartProfilePath, RootUsedAsGiven) {
  EXPECT_EQ(ChartProfilePath("D:\\", "a (b).chr"), "D:\\\\Profiles\\Default\\a (b).chr");
}

TEST(CheckRoots, FirstFailingCheckDecides) {
  // A focus of nullopt means no problem at all; RootField::None means a problem that belongs to
  // neither field, as with two equal folders.
  const struct {
    const char* provider;
    const char* processor;
    std::optional<RootField> focus;
    const char* message;
  } cases[] = {
      {"", "", RootField::Provider, "Select signal provider's folder"},
      {"", "C:\\b", RootField::Provider, "Select signal provider's folder"},
      {"C:\\a", "", RootField::Processor, "Select signal processor's folder"},
      {"C:\\a", "C:\\a", RootField::None,
       "Select different folders for\r\nsignal provider and signal processor"},
      {"C:\\a", "C:\\A", std::nullopt, ""},  // exact comparison
      {"C:\\a", "C:\\b", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto problem = CheckRoots(c.provider, c.processor);
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << c.provider << " / " << c.processor;
    if (!problem) continue;
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

TEST(CheckTerminalsClosed, ProviderFirstAndTheFolderAsChosen) {
  const struct {
    std::vector<std::string> running;
    std::optional<RootField> focus;
    const char* message;
  } cases[] = {
      {{}, std::nullopt, ""},
      {{"D:\\other"}, std::nullopt, ""},
      {{"Q:\\"}, RootField::Processor, "Close the Meta Trader 4 terminal running in \"Q:\\\""},
      {{"P:\\mt 4"}, RootField::Provider, "Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
      {{"Q:\\", "P:\\mt 4"}, RootField::Provider, "Close the Meta Trader 4 terminal running in \"P:\\mt 4\""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> asked;
    // Notes the folders asked about, so that the order of the questions can be checked, and
    // answers yes for those listed as running.
    const auto problem = CheckTerminalsClosed("P:\\mt 4", "Q:\\", [&](const std::string& folder) {
      asked.push_back(folder);
      return std::find(c.running.begin(), c.running.end(), folder) != c.running.end();
    });
    ASSERT_EQ(problem.has_value(), c.focus.has_value()) << c.message;
    EXPECT_EQ(asked.front(), "P:\\mt 4");
    if (!problem) {
      // With no problem found, both roots must have been asked about, so that neither is passed
      // over.
      EXPECT_EQ(asked, (std::vector<std::string>{"P:\\mt 4", "Q:\\"}));
      continue;
    }
    EXPECT_EQ(problem->focus, *c.focus);
    EXPECT_EQ(problem->message, c.message);
  }
}

TEST(MessageText, SystemTextLosesTrailingBlanksLineBreaksAndPeriods) {
  EXPECT_EQ(TrimSystemErrorText("Access is denied.\r\n"), "Access is denied");
  // Blanks, line ends and periods are stripped from the end in whatever mix they come; the period
  // after Odd has text behind it and stays.
  EXPECT_EQ(TrimSystemErrorText("Odd. text . .\r\n \t"), "Odd. text");
  EXPECT_EQ(TrimSystemErrorText("...\r\n"), "");
  EXPECT_EQ(TrimSystemErrorText(" keep leading"), " keep leading");
}

TEST(MessageText, FinalPeriodOnlyAfterCharactersAboveIt) {
  // The last character decides: a period is added if its code is above that of the period, 0x2E.
  // So - (0x2D) and ! (0x21) get none, / (0x2F) gets one, and \xE9 has to count as 233, not as a
  // negative char.
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Cannot open file \"C:\\a.chr\". Access denied", "Cannot open file \"C:\\a.chr\". Access denied."},
      {"", ""},
      {"Done.", "Done."},
      {"Done!", "Done!"},
      {"Done-", "Done-"},
      {"path/", "path/."},
      {"8-bit \xE9", "8-bit \xE9."},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFinalPeriod(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace installer
