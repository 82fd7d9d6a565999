/*
 * Checks where files go in the two terminal layouts. A classic terminal keeps everything under its
 * own folder, while a data-folder terminal puts experts, libraries, queue files and profiles under
 * the data folder, its third argument. The same Terminal values then go through CopyTable, which
 * must send each copy to the folder its layout names. Paths are compared exactly, letter case and
 * doubled backslashes included.
 */
#include "core/terminal_layout.h"

#include <gtest/gtest.h>

#include "core/copy_table.h"

namespace installer {
namespace {

TEST(TerminalLayout, FoldersOfEachLayout) {
  const struct {
    Terminal terminal;
    const wchar_t* experts;
    const wchar_t* libraries;
    const wchar_t* queue;
    const wchar_t* chart;
  } cases[] = {
      {ClassicTerminal(L"P:\\mt"), L"P:\\mt\\experts", L"P:\\mt\\experts\\Libraries", L"P:\\mt\\Experts\\Files",
       L"P:\\mt\\Profiles\\Default\\c (1).chr"},
      {ClassicTerminal(L"D:\\"), L"D:\\\\experts", L"D:\\\\experts\\Libraries", L"D:\\\\Experts\\Files",
       L"D:\\\\Profiles\\Default\\c (1).chr"},
      {DataFolderTerminal(L"C:\\MT4", L"C:\\MT4", L"C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC"),
       L"C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Experts",
       L"C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Libraries",
       L"C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Files",
       L"C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\profiles\\default\\c (1).chr"},
      {DataFolderTerminal(L"E:\\", L"E:\\", L"E:\\"), L"E:\\\\MQL4\\Experts", L"E:\\\\MQL4\\Libraries",
       L"E:\\\\MQL4\\Files", L"E:\\\\profiles\\default\\c (1).chr"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.terminal.ExpertsFolder(), c.experts);
    EXPECT_EQ(c.terminal.LibrariesFolder(), c.libraries);
    EXPECT_EQ(c.terminal.QueueFolder(), c.queue);
    EXPECT_EQ(c.terminal.ChartProfilePath(L"c (1).chr"), c.chart);
  }
}

TEST(TerminalLayout, ChartsOfTheActiveProfile) {
  Terminal classic = ClassicTerminal(L"P:\\mt");
  // ChartProfilePath follows activeProfile, but ProfileFolder uses the name it is given, so asking
  // for Default still gives Default here.
  classic.activeProfile = L"Trading";
  EXPECT_EQ(classic.ChartProfilePath(L"a.chr"), L"P:\\mt\\Profiles\\Trading\\a.chr");
  EXPECT_EQ(classic.ProfileFolder(L"Default"), L"P:\\mt\\Profiles\\Default");
}

TEST(TerminalLayout, DataFolderTerminalsTakeTheCopiesAndTheQueueFolder) {
  const Terminal provider = ClassicTerminal(L"P:\\mt");
  const Terminal processor = DataFolderTerminal(L"Q:\\MT4", L"Q:\\MT4", L"A:\\Terminal\\ID");
  const std::vector<CopyStep> steps = CopyTable(L"C:\\setup", provider, processor);
  // The order is part of the check: the provider's three copies, then the processor's three.
  // StdLib.ex4 appears twice because each terminal gets its own.
  const wchar_t* const targets[] = {
      L"P:\\mt\\experts\\Vantrel.ex4",        L"P:\\mt\\experts\\Libraries\\Vantrel.dll",
      L"P:\\mt\\experts\\Libraries\\StdLib.ex4", L"A:\\Terminal\\ID\\MQL4\\Experts\\Quorbin.ex4",
      L"A:\\Terminal\\ID\\MQL4\\Libraries\\Quorbin.dll", L"A:\\Terminal\\ID\\MQL4\\Libraries\\StdLib.ex4",
  };
  // Equal sizes are required first, since the loop uses the same index for both lists and steps[4]
  // is read below.
  ASSERT_EQ(steps.size(), std::size(targets));
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].target, targets[i]) << i;
  EXPECT_EQ(steps[4].source, L"C:\\setup\\Files\\Quorbin.dll");
  EXPECT_EQ(processor.QueueFolder(), L"A:\\Terminal\\ID\\MQL4\\Files");
}

// The folder must be followed by a backslash and then by something more. "P:\mt 2" only shares the
// first letters with "P:\mt", so it is not inside it, and the folder itself has no relative path.
// For "D:\" the added backslash is the second one in the path, leaving profiles\default\a.chr.
// Letter case must match exactly.
TEST(TerminalLayout, PathsRelativeToTheTerminalFolder) {
  const struct {
    const wchar_t* folder;
    const wchar_t* path;
    std::optional<std::wstring> relative;
  } cases[] = {
      {L"P:\\mt", L"P:\\mt\\experts\\Libraries\\StdLib.ex4", L"experts\\Libraries\\StdLib.ex4"},
      {L"D:\\", L"D:\\\\profiles\\default\\a.chr", L"profiles\\default\\a.chr"},
      {L"P:\\mt", L"P:\\mt 2\\experts\\Vantrel.ex4", std::nullopt},
      {L"P:\\mt", L"P:\\MT\\experts\\Vantrel.ex4", std::nullopt},
      {L"P:\\mt", L"P:\\mt\\", std::nullopt},
      {L"P:\\mt", L"P:\\mt", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(RelativeToFolder(c.folder, c.path), c.relative) << testing::PrintToString(std::wstring(c.path));
}

}  // namespace
}  // namespace installer
