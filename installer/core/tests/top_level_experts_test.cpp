/*
 * Runs one table of chart texts through two functions, OtherExpertName and FindExpertBlock with
 * kProviderExpertName, and expects a fixed answer from both for each chart. A change that shifts
 * how either of them reads these charts fails here under the row's label. The second test calls
 * TopLevelExperts directly and checks the line indices and names it returns.
 */
#include "core/top_level_experts.h"

#include <gtest/gtest.h>

#include "core/chart_expert.h"
#include "core/expert_block.h"

namespace installer {
namespace {

// What the chart check and the removal make of one chart: they read it the same way.
struct ReadingCase {
  const char* label;
  Lines lines;
  std::optional<std::string> other;        // OtherExpertName
  // Indices count from zero and include the chart marker, so 1 is the line right after "<chart>";
  // nullopt means that no such block may be found.
  std::optional<std::size_t> providerAt;  // first line of the block the removal takes for Vantrel
};

// In the last row the "</expert>" of the second chart must not close the block opened before the
// first "</chart>".
const ReadingCase kReadingCases[] = {
    {"our block", {"<chart>", "<expert>", "name=Vantrel", "</expert>", "</chart>"}, std::nullopt, 1},
    {"a hand-edited key never names ours: not removed, and its chart refused",
     {"<chart>", "<expert>", "Name=Vantrel", "flags=339", "</expert>", "</chart>"},
     "Vantrel",
     std::nullopt},
    {"a hand-edited key of another",
     {"<chart>", "<expert>", "NAME=Scalper", "</expert>", "</chart>"},
     "Scalper",
     std::nullopt},
    {"a hand-edited key before our name line",
     {"<chart>", "<expert>", "Name=Scalper", "name=Vantrel", "</expert>", "</chart>"},
     std::nullopt,
     1},
    {"another's name line before ours: the first one names the block",
     {"<chart>", "<expert>", "name=Scalper", "name=Vantrel", "</expert>", "</chart>"},
     "Scalper",
     std::nullopt},
    {"an indicator's sub-block named like ours",
     {"<chart>", "<window>", "<indicator>", "name=Custom", "<expert>", "name=Vantrel", "</expert>", "</indicator>",
      "</window>", "</chart>"},
     std::nullopt,
     std::nullopt},
    {"our block after an indicator's sub-block",
     {"<chart>", "<indicator>", "<EXPERT>", "name=Heiken Ashi", "</expert>", " </Indicator>", "<expert>",
      "name=Vantrel", "</expert>", "</chart>"},
     std::nullopt,
     6},
    {"a block cut by the chart end",
     {"<chart>", "<expert>", "name=Vantrel", "</chart>", "<chart>", "</expert>", "</chart>"},
     std::nullopt,
     std::nullopt},
};

TEST(TopLevelExperts, TheCheckAndTheRemovalReadOneChartAlike) {
  for (const ReadingCase& c : kReadingCases) {
    EXPECT_EQ(OtherExpertName(c.lines), c.other) << c.label;
    const std::optional<BlockRange> provider = FindExpertBlock(c.lines, kProviderExpertName);
    EXPECT_EQ(provider ? std::optional<std::size_t>(provider->first) : std::nullopt, c.providerAt) << c.label;
  }
}

TEST(TopLevelExperts, GivesEachCompleteBlockWithItsName) {
  // "name=Input" sits between the inputs markers, so the first block stays nameless. " name=A " is
  // trimmed and wins over "name=B" after it. The third block meets "</chart>" before any
  // "</expert>" and is dropped, which leaves two.
  const Lines lines = {"<chart>",  "<expert>", "flags=1",  "<inputs>", "name=Input", "</inputs>", "</expert>",
                       "<expert>", " name=A ", "name=B",   "</expert>", "<expert>", "name=Unclosed", "</chart>"};
  // The names are views into `lines`, which therefore has to outlive `experts`.
  const std::vector<TopLevelExpert> experts = TopLevelExperts(lines);
  // An assertion, since the indexing below would run past the end of a shorter vector.
  ASSERT_EQ(experts.size(), 2u);
  EXPECT_EQ(experts[0].block.first, 1u);
  EXPECT_EQ(experts[0].block.last, 6u);
  EXPECT_EQ(experts[0].name, "");
  EXPECT_EQ(experts[1].block.first, 7u);
  EXPECT_EQ(experts[1].block.last, 10u);
  EXPECT_EQ(experts[1].name, "A");
  EXPECT_EQ(experts[1].writtenName, "A");
}

}  // namespace
}  // namespace installer
