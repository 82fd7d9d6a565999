/*
 * Checks how a chart profile is scanned for an expert that is not one of the installer's two, and
 * whether the profile can take a further block. The Chart helper wraps the lines under test in a
 * chart that already holds an indicator with its own <expert> block, so nesting is in play
 * wherever it is used. Both tests run over tables of literal lines. The second also runs the real
 * insertion, to hold the prediction and the edit to one answer.
 */
#include "core/chart_expert.h"

#include <gtest/gtest.h>

#include "core/expert_block.h"

namespace installer {
namespace {

// A chart as terminals write it: an indicator whose <expert> sub-block names its program.
Lines Chart(const Lines& experts) {
  // A scan that ignored nesting would answer "Heiken Ashi" for every case built on these lines.
  Lines lines = {"<chart>", "symbol=EURUSD", "<window>", "<indicator>", "name=Custom Indicator",
                 "<expert>", "name=Heiken Ashi", "flags=339", "</expert>", "</indicator>", "</window>"};
  // The given lines land after </window> and before </chart>, which puts them at the top level of
  // the chart.
  lines.insert(lines.end(), experts.begin(), experts.end());
  lines.push_back("</chart>");
  return lines;
}

// These two blocks carry the names that OtherExpertName passes over. kProvider also serves as the
// block to insert in the CanTakeBlock test.
const Lines kProvider = {"<expert>", "name=Vantrel", "flags=339", "</expert>"};
const Lines kProcessor = {"<expert>", "name=Quorbin", "flags=343", "</expert>"};

Lines Joined(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// An empty name means that no other expert may be reported; a set one is compared letter for
// letter.
struct OtherExpertCase {
  const char* label;
  Lines lines;
  std::optional<std::string> name;
};

// Our blocks are recognised more strictly than others are read: the key must be in lower case and
// the name in its own letter case, while another expert's key may be in any case. So
// "Name=Vantrel" is reported as another expert called "Vantrel". A name line between <inputs> and
// </inputs> is an input and counts for neither.
const OtherExpertCase kOtherExpertCases[] = {
    {"top-level block of another expert",
     Chart({"<expert>", "name=MACD Sample", "flags=279", "<inputs>", "Lots=0.1", "</inputs>", "</expert>"}),
     "MACD Sample"},
    {"inside an indicator only", Chart({}), std::nullopt},
    {"indicator section without expert lines",
     {"<chart>", "<indicator>", "name=Moving Average", "</indicator>", "</chart>"},
     std::nullopt},
    {"our own blocks only", Chart(Joined({kProvider, kProcessor})), std::nullopt},
    {"another expert after ours", Chart(Joined({kProvider, {"<expert>", "name=Scalper", "</expert>"}})), "Scalper"},
    {"the first of two others", Chart({"<expert>", "name=A", "</expert>", "<expert>", "name=B", "</expert>"}), "A"},
    {"value as written", Chart({"<expert>", "name=Grid Bot 2", "</expert>"}), "Grid Bot 2"},
    {"blanks and capitals in markers", Chart({" <EXPERT>\t", "\t name=X \t", "</Expert> "}), "X"},
    {"capital key, value as written", Chart({"<expert>", "Name=Grid Bot 2", "</expert>"}), "Grid Bot 2"},
    {"blanks and capitals in the key", Chart({"<expert>", "\t NAME=X \t", "</expert>"}), "X"},
    {"our name under a capital key is no block of ours", Chart({"<expert>", "Name=Vantrel", "</expert>"}), "Vantrel"},
    {"our name in other letter case is another", Chart({"<expert>", "name=vantrel", "</expert>"}), "vantrel"},
    {"an input called name is not the block's name",
     Chart({"<expert>", "name=Vantrel", "<inputs>", "name=Other", "</inputs>", "</expert>"}),
     std::nullopt},
    {"an input called name in a block without a name",
     Chart({"<expert>", "flags=279", "<inputs>", "name=Scalper", "</inputs>", "</expert>"}),
     std::nullopt},
    {"our own name after an input called like another",
     Chart({"<expert>", "<inputs>", "name=Scalper", "</inputs>", "name=Quorbin", "</expert>"}),
     std::nullopt},
    {"another's own name after an input called like ours",
     Chart({"<expert>", "<INPUTS>", "name=Quorbin", " </Inputs>", "name=Scalper", "</expert>"}),
     "Scalper"},
    {"block without a name", Chart({"<expert>", "flags=279", "</expert>"}), std::nullopt},
    {"block with an empty name", Chart({"<expert>", "name=", "</expert>"}), std::nullopt},
    {"name outside a block", Chart({"name=Scalper"}), std::nullopt},
    {"unclosed before the chart end", {"<chart>", "<expert>", "name=Scalper", "</chart>", "</expert>"}, std::nullopt},
    {"unclosed before the next block", Chart(Joined({{"<expert>", "name=Scalper"}, kProvider})), std::nullopt},
    {"unclosed at the end", {"<chart>", "<expert>", "name=Scalper"}, std::nullopt},
    {"chart end closes an open indicator",
     {"<chart>", "<indicator>", "</chart>", "<chart>", "<expert>", "name=Scalper", "</expert>", "</chart>"},
     "Scalper"},
    {"empty", {}, std::nullopt},
};

TEST(OtherExpertName, NamesTheFirstTopLevelExpertThatIsNotOurs) {
  for (const OtherExpertCase& c : kOtherExpertCases) {
    EXPECT_EQ(OtherExpertName(c.lines), c.name) << c.label;
  }
}

// A </chart> does not count on the first line, nor while an <indicator> is still open. That same
// </chart> does close the indicator, though, so a second chart after it can take the block.
TEST(CanTakeBlock, AgreesWithTheInsertion) {
  const struct {
    const char* label;
    Lines lines;
    bool canTake;
  } cases[] = {
      {"no chart end", {"<chart>", "symbol=EURUSD"}, false},
      {"chart end only on the first line", {"</chart>", "<chart>", "symbol=EURUSD"}, false},
      {"normal", Chart({}), true},
      {"chart end on the first line and later", {"</chart>", "<chart>", "</chart>"}, true},
      {"blanks and capitals", {"<chart>", " </CHART>\t"}, true},
      {"chart end of an unclosed indicator", {"<chart>", "<indicator>", "name=MA", "</chart>"}, false},
      {"indicator closed by an earlier chart end",
       {"<chart>", "<indicator>", "</chart>", "<chart>", "</chart>"}, true},
      {"empty", {}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CanTakeBlock(c.lines), c.canTake) << c.label;
    // The insertion edits its argument, so it gets a copy and the table row stays as it was.
    Lines lines = c.lines;
    // Tested against the same flag as the prediction: if the two ever part, one of these
    // expectations fails.
    EXPECT_EQ(InsertBeforeLastChartEnd(lines, kProvider), c.canTake) << c.label;
  }
}

}  // namespace
}  // namespace installer
