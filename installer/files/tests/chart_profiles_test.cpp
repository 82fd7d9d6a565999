/*
 * Runs the chart profile functions on real files in a temporary terminal folder and compares the
 * results byte for byte. The tests write profiles through the fixture, which also dates them back,
 * then list, remove or append and look at what is on disk. Bytes show what an edit did, and write
 * times show whether a file was rewritten at all. Where the order of files matters, it is asked
 * from ChartProfileNames and not assumed.
 */
#include "files/chart_edits.h"
#include "files/chart_listing.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/expert_block.h"
#include "file_checks.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "temp_folder.h"

namespace installer {
namespace {

class ChartProfilesTest : public testing::Test {
 protected:
  // No Profiles folder is made here; MissingProfileFolderIsNoChart relies on that, and the other
  // tests get one by writing into it.
  void SetUp() override { temp_.MakeFolder("mt4\\Experts\\Libraries"); }

  std::string Root() const { return temp_ / "mt4"; }
  std::string Profile(const std::string& name) const { return temp_ / ("mt4\\Profiles\\Default\\" + name); }
  void Write(const std::string& name, const std::string& bytes) const {
    temp_.WriteFile("mt4\\Profiles\\Default\\" + name, bytes);
    MakeOld(Profile(name));
  }
  std::vector<ChartChoice> List() const {
    std::vector<ChartChoice> choices;
    ListCharts(Root(), [&](const ChartChoice& choice) { choices.push_back(choice); });
    return choices;
  }

  TempFolder temp_;
};

TEST_F(ChartProfilesTest, RemovalRewritesOnlyProfilesWithTheExpertsBlock) {
  const std::string withBlock = RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel"));
  // LF line ends and a name line outside any block: nothing to remove here.
  const std::string otherExpert =
      "<chart>\nsymbol=GBPUSD\n<expert>\nname=Quorbin\n</expert>\n<window>\n<indicator>\nname=Vantrel\n"
      "</indicator>\n</window>\n</chart>\n";
  Write("a.chr", withBlock);
  Write("b.chr", otherExpert);
  // Equal bytes could also come from rewriting the same text, so the write time is kept to tell
  // the two apart.
  const ULONGLONG untouchedTime = LastWriteTime(Profile("b.chr"));

  RemoveExpertFromCharts(Root(), "Vantrel");

  EXPECT_EQ(ReadFileBytes(Profile("a.chr")), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(ReadFileBytes(Profile("b.chr")), otherExpert);
  EXPECT_EQ(LastWriteTime(Profile("b.chr")), untouchedTime);
}

TEST_F(ChartProfilesTest, RemovalTakesTheFirstBlockOnlyAndOneOnTheFirstLine) {
  // One block starts at byte 0, before the chart, and the same block stands again inside the
  // chart. A single removal takes the first and must leave the second.
  Write("a.chr", OldExpertBlock("Quorbin") + RealisticProfile("EURUSD", 1, OldExpertBlock("Quorbin")));
  RemoveExpertFromCharts(Root(), "Quorbin");
  EXPECT_EQ(ReadFileBytes(Profile("a.chr")), RealisticProfile("EURUSD", 1, OldExpertBlock("Quorbin")));
}

TEST_F(ChartProfilesTest, FoldersNamedLikeChartsAreSkipped) {
  // A folder cannot be read as a profile, so it has to be passed over for b.chr to be edited and
  // listed.
  temp_.MakeFolder("mt4\\Profiles\\Default\\aa.chr");
  Write("b.chr", RealisticProfile("EURUSD", 1, OldExpertBlock("Vantrel")));
  RemoveExpertFromCharts(Root(), "Vantrel");
  EXPECT_EQ(ReadFileBytes(Profile("b.chr")), RealisticProfile("EURUSD", 1));
  const std::vector<ChartChoice> choices = List();
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].profileFileName, "b.chr");
}

TEST_F(ChartProfilesTest, MissingProfileFolderIsNoChart) {
  EXPECT_NO_THROW(RemoveExpertFromCharts(Root(), "Vantrel"));
  EXPECT_TRUE(List().empty());
}

TEST_F(ChartProfilesTest, UnreadableProfileStopsWithTheOpenMessage) {
  Write("a.chr", RealisticProfile("EURUSD", 1, OldExpertBlock("Vantrel")));
  Write("b.chr", RealisticProfile("GBPUSD", 1, OldExpertBlock("Vantrel")));
  Write("c.chr", RealisticProfile("USDJPY", 1, OldExpertBlock("Vantrel")));
  // The file system decides the order, so the test locks whichever name comes second: one profile
  // is then done before the failure and one is left after it.
  const std::vector<std::string> order = ChartProfileNames(Root());
  ASSERT_EQ(order.size(), 3u);
  // Share mode 0 refuses any other open for reading or writing while the lock lives, which gives
  // ERROR_SHARING_VIOLATION.
  OpenedFile lock(Profile(order[1]), 0);
  ASSERT_TRUE(lock.IsOpen());
  const std::string expected =
      "Cannot open file \"" + Profile(order[1]) + "\". " + SystemErrorText(ERROR_SHARING_VIOLATION);

  std::vector<ChartChoice> listed;
  try {
    ListCharts(Root(), [&](const ChartChoice& choice) { listed.push_back(choice); });
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.what(), expected);
  }
  // ListCharts hands over each chart as it finds it, so the one before the failure has already
  // arrived.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].profileFileName, order[0]);

  try {
    RemoveExpertFromCharts(Root(), "Vantrel");
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.what(), expected);
  }
  // The profile before the locked one was done; the one after it was not reached.
  EXPECT_EQ(CountLines(Profile(order[0]), "name=Vantrel"), 0);
  EXPECT_EQ(CountLines(Profile(order[2]), "name=Vantrel"), 1);
}

TEST_F(ChartProfilesTest, ListsSymbolAndFileNameInTheFileSystemsOrder) {
  Write("chart01.chr", RealisticProfile("EURUSD", 1));
  // The key is matched whatever its case, while the symbol keeps its own: "gbpusd (chart02)".
  Write("chart02.chr", "<chart>\r\nSYMBOL=gbpusd\r\n</chart>\r\n");
  Write("chart03.chr", "<chart>\r\nperiod=60\r\n</chart>\r\n");  // no symbol: not listed
  // The first symbol line decides even when it is empty; USDJPY on the second is not taken.
  Write("chart04.chr", "<chart>\r\nsymbol=\r\nsymbol=USDJPY\r\n</chart>\r\n");  // empty: not listed
  // Listed without a chart block around the symbol, and with parentheses in both the symbol and
  // the file name.
  Write("odd (1).chr", "symbol=EUR(x)\r\n");
  Write("notes.txt", "symbol=XAUUSD\r\n");

  std::vector<std::string> expected;
  for (const std::string& name : ChartProfileNames(Root())) {
    if (name == "chart01.chr") expected.push_back("EURUSD (chart01)|chart01.chr");
    if (name == "chart02.chr") expected.push_back("gbpusd (chart02)|chart02.chr");
    if (name == "odd (1).chr") expected.push_back("EUR(x) (odd (1))|odd (1).chr");
  }
  std::vector<std::string> listed;
  for (const ChartChoice& choice : List()) listed.push_back(choice.entry + "|" + choice.profileFileName);
  EXPECT_EQ(listed, expected);
  // Without this count, names missing from ChartProfileNames could leave both lists equally short
  // and still equal.
  EXPECT_EQ(expected.size(), 3u);
}

TEST_F(ChartProfilesTest, AppendGoesBeforeTheLastChartEndOrNowhere) {
  const std::string noEnd = "<chart>\nsymbol=EURUSD\n";
  // The end stands at offset 0 with no chart before it; such a file stays as it is, like one
  // without an end.
  const std::string endFirst = "</chart>\n<chart>\n";
  Write("a.chr", RealisticProfile("EURUSD", 1));
  Write("b.chr", noEnd);
  Write("c.chr", endFirst);
  const ULONGLONG oldTime = LastWriteTime(Profile("b.chr"));

  AddProviderExpert(Profile("a.chr"), "D:\\");
  AddProcessorExpert(Profile("b.chr"), "D:\\");
  AddProcessorExpert(Profile("c.chr"), "D:\\");

  std::string expected = RealisticProfile("EURUSD", 1);
  expected.insert(expected.rfind("</chart>"), "\r\n" + JoinLines(ProviderExpertBlock("D:\\")));
  EXPECT_EQ(ReadFileBytes(Profile("a.chr")), expected);
  // The root is joined as given: "D:\" followed by "\Experts\Files" leaves two backslashes in a
  // row.
  EXPECT_NE(expected.find("DestinationDir=D:\\\\Experts\\Files\r\n"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Profile("b.chr")), noEnd);
  EXPECT_EQ(ReadFileBytes(Profile("c.chr")), endFirst);
  EXPECT_EQ(LastWriteTime(Profile("b.chr")), oldTime);
}

}  // namespace
}  // namespace installer
