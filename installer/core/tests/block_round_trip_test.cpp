// An installation adds a block to a chart and an uninstallation takes it away: together they give
// back the chart's bytes, whatever shape the chart has, however often it is done.
#include <gtest/gtest.h>

#include <string>

#include "core/expert_block.h"
#include "core/profile_text.h"

namespace installer {
namespace {

// What a run does to the chosen chart: every block of ours goes, then the new one comes.
std::string Installed(const std::string& chart) {
  Lines lines = SplitLines(chart);
  while (RemoveExpertBlock(lines, kProviderExpertName) || RemoveExpertBlock(lines, kProcessorExpertName)) {
  }
  InsertBeforeLastChartEnd(lines, ProviderExpertBlock("C:\\Processor\\MQL4\\Files"));
  return JoinLines(lines);
}

std::string Uninstalled(const std::string& chart) {
  Lines lines = SplitLines(chart);
  while (RemoveExpertBlock(lines, kProviderExpertName) || RemoveExpertBlock(lines, kProcessorExpertName)) {
  }
  return JoinLines(lines);
}

// As the terminal writes a chart: each section followed by an empty line.
const std::string kWindow =
    "<chart>\r\nsymbol=EURUSD\r\nperiod=60\r\n<window>\r\nheight=100\r\n<indicator>\r\nname=main\r\n"
    "</indicator>\r\n</window>\r\n";

// A block as earlier versions and the terminal itself leave it, an empty line before it.
const std::string kOldBlock =
    "\r\n<expert>\r\nname=Vantrel\r\nflags=339\r\nwindow_num=0\r\n<inputs>\r\n"
    "DestinationDir=C:\\Old\\Experts\\Files\r\n</inputs>\r\n</expert>\r\n";

const struct ChartShape {
  const char* name;
  std::string chart;
} kShapes[] = {
    {"AsTheTerminalWritesIt", kWindow + "\r\n</chart>\r\n"},
    {"NoEmptyLineBeforeTheEnd", kWindow + "</chart>\r\n"},
    {"EmptyLinesBeforeTheEnd", kWindow + "\r\n\r\n\r\n</chart>\r\n"},
    {"BlankLineBeforeTheEnd", kWindow + "  \t\r\n</chart>\r\n"},
    {"AnotherExpertBeforeTheEnd",
     kWindow + "\r\n<expert>\r\nname=MACD Sample\r\nflags=279\r\n</expert>\r\n\r\n</chart>\r\n"},
    {"IndicatorNamingAnExpert",
     "<chart>\r\n<window>\r\n<indicator>\r\nname=Custom Indicator\r\n<expert>\r\nname=Trend\r\n</expert>\r\n"
     "</indicator>\r\n</window>\r\n\r\n</chart>\r\n"},
    {"TwoChartEndsAndATail", kWindow + "</chart>\r\n\r\n<chart>\r\n\r\n</chart>\r\ntail\r\n"},
    {"EndMarkerInCapitals", kWindow + "\r\n  </CHART>\t\r\n"},
    {"NoChartEnd", kWindow},
};

class BlockRoundTripTest : public testing::TestWithParam<ChartShape> {};

TEST_P(BlockRoundTripTest, InstallThenUninstallGivesBackTheBytes) {
  const std::string& chart = GetParam().chart;
  EXPECT_EQ(Uninstalled(Installed(chart)), chart);
}

TEST_P(BlockRoundTripTest, RepeatedRunsNeitherGrowNorShrinkTheChart) {
  const std::string& chart = GetParam().chart;
  std::string current = chart;
  for (int round = 0; round < 3; ++round) {
    current = Uninstalled(Installed(chart));
    EXPECT_EQ(current, chart) << "round " << round;
  }
  // Installed again over its own block, as a second installation without an uninstallation.
  const std::string once = Installed(chart);
  EXPECT_EQ(Installed(once), once);
  EXPECT_EQ(Uninstalled(Installed(once)), chart);
}

TEST_P(BlockRoundTripTest, HandEditsElsewhereStay) {
  const std::string& chart = GetParam().chart;
  std::string installed = Installed(chart);
  std::string expected = chart;
  for (std::string* text : {&installed, &expected}) {
    const std::size_t at = text->find("symbol=EURUSD");
    if (at != std::string::npos) text->replace(at, 13, "symbol=GBPUSD\r\n\r\nscale=8");
  }
  EXPECT_EQ(Uninstalled(installed), expected);
}

INSTANTIATE_TEST_SUITE_P(Charts, BlockRoundTripTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<ChartShape>& info) { return info.param.name; });

// A block that an earlier version added, before or after the terminal wrote the chart again
// in its own way: it leaves with the empty line before it, and the chart is as the terminal
// writes it without an expert.
TEST(BlockRoundTrip, BlockOfAnEarlierInstallationLeavesWithItsEmptyLine) {
  const std::string withoutExpert = kWindow + "\r\n</chart>\r\n";
  const struct {
    const char* name;
    std::string chart;
  } cases[] = {
      {"as the earlier version wrote it", kWindow + "\r\n" + kOldBlock + "</chart>\r\n"},
      {"as the terminal wrote it since", kWindow + kOldBlock + "\r\n</chart>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Uninstalled(c.chart), withoutExpert);
    EXPECT_EQ(Uninstalled(Installed(c.chart)), withoutExpert);
  }
}

}  // namespace
}  // namespace installer
