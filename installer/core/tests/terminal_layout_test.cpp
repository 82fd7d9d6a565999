#include "core/terminal_layout.h"

#include <gtest/gtest.h>

#include "core/expert_block.h"
#include "core/copy_table.h"

namespace installer {
namespace {

TEST(TerminalLayout, FoldersOfEachLayout) {
  const struct {
    Terminal terminal;
    const char* experts;
    const char* libraries;
    const char* queue;
    const char* chart;
  } cases[] = {
      {ClassicTerminal("P:\\mt"), "P:\\mt\\experts", "P:\\mt\\experts\\Libraries", "P:\\mt\\Experts\\Files",
       "P:\\mt\\Profiles\\Default\\c (1).chr"},
      {ClassicTerminal("D:\\"), "D:\\\\experts", "D:\\\\experts\\Libraries", "D:\\\\Experts\\Files",
       "D:\\\\Profiles\\Default\\c (1).chr"},
      {DataFolderTerminal("C:\\MT4", "C:\\MT4", "C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC"),
       "C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Experts",
       "C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Libraries",
       "C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\MQL4\\Files",
       "C:\\Users\\t\\AppData\\Roaming\\MetaQuotes\\Terminal\\ABC\\profiles\\default\\c (1).chr"},
      {DataFolderTerminal("E:\\", "E:\\", "E:\\"), "E:\\\\MQL4\\Experts", "E:\\\\MQL4\\Libraries",
       "E:\\\\MQL4\\Files", "E:\\\\profiles\\default\\c (1).chr"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.terminal.ExpertsFolder(), c.experts);
    EXPECT_EQ(c.terminal.LibrariesFolder(), c.libraries);
    EXPECT_EQ(c.terminal.QueueFolder(), c.queue);
    EXPECT_EQ(c.terminal.ChartProfilePath("c (1).chr"), c.chart);
  }
}

TEST(TerminalLayout, DataFolderTerminalsTakeTheCopiesAndTheQueueFolder) {
  const Terminal provider = ClassicTerminal("P:\\mt");
  const Terminal processor = DataFolderTerminal("Q:\\MT4", "Q:\\MT4", "A:\\Terminal\\ID");
  const std::vector<CopyStep> steps = CopyTable("C:\\setup", provider, processor);
  const char* const targets[] = {
      "P:\\mt\\experts\\Vantrel.ex4",        "P:\\mt\\experts\\Libraries\\Vantrel.dll",
      "P:\\mt\\experts\\Libraries\\StdLib.ex4", "A:\\Terminal\\ID\\MQL4\\Experts\\Quorbin.ex4",
      "A:\\Terminal\\ID\\MQL4\\Libraries\\Quorbin.dll", "A:\\Terminal\\ID\\MQL4\\Libraries\\StdLib.ex4",
  };
  ASSERT_EQ(steps.size(), std::size(targets));
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].target, targets[i]) << i;
  EXPECT_EQ(steps[4].source, "C:\\setup\\Files\\Quorbin.dll");

  EXPECT_EQ(ProviderExpertBlock(processor)[5], "DestinationDir=A:\\Terminal\\ID\\MQL4\\Files");
  EXPECT_EQ(ProcessorExpertBlock(processor)[5], "SourceDir=A:\\Terminal\\ID\\MQL4\\Files");
  EXPECT_EQ(ProviderExpertBlock(ClassicTerminal("E:\\MT4 B")), ProviderExpertBlock("E:\\MT4 B"));
}

}  // namespace
}  // namespace installer
