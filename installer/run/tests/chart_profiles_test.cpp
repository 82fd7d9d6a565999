/*
 * Runs the listing of charts and the removal and adding of expert blocks against real files in a
 * temporary terminal folder. Each test writes its profiles, calls the code and compares whole
 * files byte by byte, adding the last write time where a file must not even be rewritten. Error
 * tests take the expected text from the system's own error code. Where order matters, it is asked
 * of the folder rather than assumed.
 */
#include "run/chart_edits.h"
#include "terminals/chart_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/expert_block.h"
#include "file_checks.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "temp_folder.h"
#include "terminals/terminal_resolution.h"

namespace installer {
namespace {

// A temporary terminal folder with helpers for its Default profile; each test gets a fresh one, so
// no profile carries over.
class ChartProfilesTest : public testing::Test {
 protected:
  // No Profiles folder is made here: the test of a missing profile folder relies on that.
  void SetUp() override { temp_.MakeFolder(L"mt4\\Experts\\Libraries"); }

  Terminal Mt4() const { return TerminalAt(temp_ / L"mt4"); }
  std::wstring ProfileFolder() const { return temp_ / L"mt4\\Profiles\\Default"; }
  std::wstring Profile(const std::wstring& name) const { return ProfileFolder() + L"\\" + name; }
  // The file is made old after writing, so that a rewrite during the test shows as a changed write
  // time.
  void Write(const std::wstring& name, const std::string& bytes) const {
    temp_.WriteFile(L"mt4\\Profiles\\Default\\" + name, bytes);
    MakeOld(Profile(name));
  }
  // An exception from the listing loses the charts gathered so far; a test that needs them passes
  // its own callback.
  std::vector<ChartChoice> List() const {
    std::vector<ChartChoice> choices;
    ListCharts(Mt4(), [&](const ChartChoice& choice) { choices.push_back(choice); });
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
  Write(L"a.chr", withBlock);
  Write(L"b.chr", otherExpert);
  // Equal bytes alone would not tell an untouched file from one rewritten with the same content;
  // the time does.
  const ULONGLONG untouchedTime = LastWriteTime(Profile(L"b.chr"));

  RemoveExpertFromCharts(Mt4(), "Vantrel");

  EXPECT_EQ(ReadFileBytes(Profile(L"a.chr")), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(ReadFileBytes(Profile(L"b.chr")), otherExpert);
  EXPECT_EQ(LastWriteTime(Profile(L"b.chr")), untouchedTime);
}

TEST_F(ChartProfilesTest, RemovalTakesTheFirstBlockOnlyAndOneOnTheFirstLine) {
  // The first block starts at the very first byte, with no line break before it to take along; the
  // second sits inside the chart. One call removes the former and must leave the latter.
  Write(L"a.chr", OldExpertBlock("Quorbin") + RealisticProfile("EURUSD", 1, OldExpertBlock("Quorbin")));
  RemoveExpertFromCharts(Mt4(), "Quorbin");
  EXPECT_EQ(ReadFileBytes(Profile(L"a.chr")), RealisticProfile("EURUSD", 1, OldExpertBlock("Quorbin")));
}

// "*.chr" also finds files by their 8.3 short names: "chart00.chr_old" is CHART0~1.CHR, and
// "chart.chrx" keeps ".CHR" too. Those are the trader's copies, not charts.
TEST_F(ChartProfilesTest, FoldersAndFilesNamedLikeChartsAreSkipped) {
  // A folder matches the pattern too, and reading it as a profile would fail.
  temp_.MakeFolder(L"mt4\\Profiles\\Default\\aa.chr");
  const std::string copy = RealisticProfile("EURUSD", 1, OldExpertBlock("Vantrel"));
  // The copies hold the same block as the real charts, so treating one as a chart would change its
  // bytes.
  for (const wchar_t* name : {L"chart00.chr_old", L"chart.chrx"}) Write(name, copy);
  Write(L"b.chr", RealisticProfile("EURUSD", 1, OldExpertBlock("Vantrel")));
  // The extension counts in either letter case.
  Write(L"C.CHR", RealisticProfile("GBPUSD", 1, OldExpertBlock("Vantrel")));
  RemoveExpertFromCharts(Mt4(), "Vantrel");
  EXPECT_EQ(ReadFileBytes(Profile(L"b.chr")), RealisticProfile("EURUSD", 1));
  EXPECT_EQ(ReadFileBytes(Profile(L"C.CHR")), RealisticProfile("GBPUSD", 1));
  for (const wchar_t* name : {L"chart00.chr_old", L"chart.chrx"}) {
    EXPECT_EQ(ReadFileBytes(Profile(name)), copy) << win32::Utf8FromWide(name);
  }
  std::vector<std::wstring> listed;
  for (const ChartChoice& choice : List()) listed.push_back(choice.profileFileName);
  // Sorted because the listing follows the file system's order. Comparison is by character code,
  // so the capital C comes before the small b.
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<std::wstring>{L"C.CHR", L"b.chr"}));
}

TEST_F(ChartProfilesTest, MissingProfileFolderIsNoChart) {
  EXPECT_NO_THROW(RemoveExpertFromCharts(Mt4(), "Vantrel"));
  EXPECT_TRUE(List().empty());
}

// A profile folder that is there but cannot be listed must not pass for one without charts: the
// old blocks in it would stay and the chart list would come up empty without a word.
TEST_F(ChartProfilesTest, UnlistableProfileFolderStopsWithTheListMessage) {
  const struct {
    const char* name;
    const wchar_t* fileInTheWay;   // below mt4, a file where a folder should be
    const wchar_t* activeProfile;  // as the terminal names it
  } cases[] = {
      {"a file where the profile folder is", L"Profiles\\Default", L""},
      {"a profile name no folder can have", nullptr, L"bad|name"},
  };
  // The parent folder is there in both cases, so the failure comes from the last part of the path
  // and not from a missing parent.
  temp_.MakeFolder(L"mt4\\Profiles");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The file made for the first case stays in place for the second, which looks at another name
    // beside it.
    if (c.fileInTheWay) temp_.WriteFile(std::wstring(L"mt4\\") + c.fileInTheWay, "not a folder");
    Terminal terminal = Mt4();
    terminal.activeProfile = c.activeProfile;
    const std::wstring folder = terminal.ActiveProfileFolder();
    // What the system says about listing it: a real failure, not a missing folder.
    WIN32_FIND_DATAW entry;
    const win32::FindHandle search(FindFirstFileW(win32::LongPath(folder + L"\\*.chr").c_str(), &entry));
    ASSERT_FALSE(search);
    // Read at once, before another system call can replace it.
    const DWORD error = GetLastError();
    // These two codes stand for a missing folder or no match, which count as no charts. Getting
    // one here would mean the case does not set up the failure it is meant to test.
    ASSERT_NE(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    ASSERT_NE(error, static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    const std::wstring expected = L"Cannot list folder \"" + folder + L"\". " + SystemErrorText(error);

    try {
      ListCharts(terminal, [](const ChartChoice&) {});
      // Records the failure without ending the test, so the removal and the remaining cases are
      // still tried.
      ADD_FAILURE() << "no error from the list";
    } catch (const InstallError& thrown) {
      EXPECT_EQ(thrown.Message(), expected);
    }
    try {
      RemoveExpertFromCharts(terminal, "Vantrel");
      ADD_FAILURE() << "no error from the removal";
    } catch (const InstallError& thrown) {
      EXPECT_EQ(thrown.Message(), expected);
    }
  }
}

TEST_F(ChartProfilesTest, UnreadableProfileStopsWithTheOpenMessage) {
  Write(L"a.chr", RealisticProfile("EURUSD", 1, OldExpertBlock("Vantrel")));
  Write(L"b.chr", RealisticProfile("GBPUSD", 1, OldExpertBlock("Vantrel")));
  Write(L"c.chr", RealisticProfile("USDJPY", 1, OldExpertBlock("Vantrel")));
  // The folder's own order decides which file is locked: the middle one, so that one profile is
  // read before the failure and one would come after it.
  const std::vector<std::wstring> order = ChartProfileNames(ProfileFolder());
  ASSERT_EQ(order.size(), 3u);
  // Stays open to the end of the test, so the listing and the removal both meet the sharing
  // violation. The checks at the end therefore read just the other two files.
  OpenedFile lock(Profile(order[1]), 0);
  ASSERT_TRUE(lock.IsOpen());
  const std::wstring expected =
      L"Cannot open file \"" + Profile(order[1]) + L"\". " + SystemErrorText(ERROR_SHARING_VIOLATION);

  std::vector<ChartChoice> listed;
  try {
    ListCharts(Mt4(), [&](const ChartChoice& choice) { listed.push_back(choice); });
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message(), expected);
  }
  // The listing hands over charts as it reads them: the one before the locked file has already
  // arrived when the error is thrown.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].profileFileName, order[0]);

  // Removal must not work file by file like the listing, or the first profile would have lost its
  // block by the time the second one fails.
  try {
    RemoveExpertFromCharts(Mt4(), "Vantrel");
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message(), expected);
  }
  // The edits are planned before any is written: none is made.
  EXPECT_EQ(CountLines(Profile(order[0]), "name=Vantrel"), 1);
  EXPECT_EQ(CountLines(Profile(order[2]), "name=Vantrel"), 1);
}

TEST_F(ChartProfilesTest, ListsSymbolAndFileNameInTheFileSystemsOrder) {
  Write(L"chart01.chr", RealisticProfile("EURUSD", 1));
  // The key is found in any letter case, while the value keeps its own: the entry reads "gbpusd
  // (chart02)".
  Write(L"chart02.chr", "<chart>\r\nSYMBOL=gbpusd\r\n</chart>\r\n");
  Write(L"chart03.chr", "<chart>\r\nperiod=60\r\n</chart>\r\n");  // no symbol: not listed
  // The first symbol line decides: the USDJPY after the empty one is not used instead.
  Write(L"chart04.chr", "<chart>\r\nsymbol=\r\nsymbol=USDJPY\r\n</chart>\r\n");  // empty: not listed
  // No chart tags are needed around the symbol, and parentheses in the symbol or file name go into
  // the entry unchanged, giving "EUR(x) (odd (1))".
  Write(L"odd (1).chr", "symbol=EUR(x)\r\n");
  Write(L"notes.txt", "symbol=XAUUSD\r\n");

  std::vector<std::wstring> expected;
  // Walks the folder in its own order and skips the names that should not be listed, so the
  // comparison checks order and selection together.
  for (const std::wstring& name : ChartProfileNames(ProfileFolder())) {
    if (name == L"chart01.chr") expected.push_back(L"EURUSD (chart01)|chart01.chr");
    if (name == L"chart02.chr") expected.push_back(L"gbpusd (chart02)|chart02.chr");
    if (name == L"odd (1).chr") expected.push_back(L"EUR(x) (odd (1))|odd (1).chr");
  }
  std::vector<std::wstring> listed;
  for (const ChartChoice& choice : List()) listed.push_back(choice.entry + L"|" + choice.profileFileName);
  EXPECT_EQ(listed, expected);
  // Without this count, a chart missing from the folder's names and from the listing alike would
  // go unnoticed.
  EXPECT_EQ(expected.size(), 3u);
}

TEST_F(ChartProfilesTest, AppendGoesBeforeTheLastChartEndOrNowhere) {
  const std::string noEnd = "<chart>\nsymbol=EURUSD\n";
  // Has an end tag, but on its first line, ahead of the chart's start; such a profile must stay as
  // it is, like the one with no end tag.
  const std::string endFirst = "</chart>\n<chart>\n";
  Write(L"a.chr", RealisticProfile("EURUSD", 1));
  Write(L"b.chr", noEnd);
  Write(L"c.chr", endFirst);
  const ULONGLONG oldTime = LastWriteTime(Profile(L"b.chr"));

  // The queue folder goes in as given: 8-bit text, here with a letter of code page 1252.
  const std::string queueFolder = "D:\\H\xE4ndler\\Experts\\Files";
  AddProviderExpert(Mt4(), Profile(L"a.chr"), queueFolder);
  AddProcessorExpert(Mt4(), Profile(L"b.chr"), queueFolder);
  AddProcessorExpert(Mt4(), Profile(L"c.chr"), queueFolder);

  std::string expected = RealisticProfile("EURUSD", 1);
  // The block goes directly before the last end tag, with an empty line ahead of it.
  expected.insert(expected.rfind("</chart>"), "\r\n" + JoinLines(ProviderExpertBlock(queueFolder)));
  EXPECT_EQ(ReadFileBytes(Profile(L"a.chr")), expected);
  // Looks at the expected text itself, since it is built with the same block function: the letter
  // must still be the single byte E4, not the two bytes of UTF-8.
  EXPECT_NE(expected.find("DestinationDir=D:\\H\xE4ndler\\Experts\\Files\r\n"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(Profile(L"b.chr")), noEnd);
  EXPECT_EQ(ReadFileBytes(Profile(L"c.chr")), endFirst);
  EXPECT_EQ(LastWriteTime(Profile(L"b.chr")), oldTime);
}

}  // namespace
}  // namespace installer
