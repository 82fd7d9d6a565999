// The run on terminals whose active profile is not "default", and the refusals of charts that
// cannot run our expert: checked on real folders, as "Next" runs them.

#include <gtest/gtest.h>

#include <map>

#include "core/expert_block.h"
#include "file_checks.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"
#include "terminals/chart_listing.h"
#include "terminals/terminal_resolution.h"
#include "utf16_text.h"

namespace installer {
namespace {

const char* const kPackageFiles[] = {"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll", "StdLib.ex4"};

// Name keys typed by hand: such blocks are never ours, and never removed.
const std::string kHandEditedOurs = "<expert>\r\nName=Vantrel\r\nflags=339\r\n</expert>\r\n";
const std::string kHandEditedOther = "<expert>\r\nNAME=Grid Trader\r\nflags=279\r\n</expert>\r\n";

std::string OtherExpertBlock(const std::string& name) {
  return "<expert>\r\nname=" + name + "\r\nflags=279\r\nwindow_num=0\r\n<inputs>\r\nLots=1\r\n</inputs>\r\n</expert>\r\n";
}

// A classic provider that opens "Trading" and a portable processor that opens "Scalping"; both
// keep a "default" profile with an old block, and the provider a profile nobody opens.
class ProfilesInstallationTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_.MakeFolder(L"Prov\\Experts\\Libraries");
    temp_.WriteFile(L"Prov\\Profiles\\lastprofile.ini", "Trading\r\n");
    Write(L"Prov\\Profiles\\Default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    Write(L"Prov\\Profiles\\Trading\\chart01.chr", RealisticProfile("GBPUSD", 2, OldExpertBlock("Vantrel")));
    Write(L"Prov\\Profiles\\Trading\\chart02.chr", RealisticProfile("USDJPY", 2, OldExpertBlock("Quorbin")));
    Write(L"Prov\\Profiles\\Night\\chart01.chr", RealisticProfile("AUDUSD", 1, OldExpertBlock("Quorbin")));
    // Only profile folders directly below the profiles folder, and only their *.chr, are ours.
    Write(L"Prov\\Profiles\\Trading\\saved\\chart09.chr", RealisticProfile("EURJPY", 1, OldExpertBlock("Vantrel")));
    Write(L"Prov\\Profiles\\Trading\\notes.txt", OldExpertBlock("Vantrel"));

    temp_.MakeFolder(L"Proc\\MQL4\\Libraries");
    temp_.MakeFolder(L"Proc\\MQL4\\Experts");
    temp_.WriteFile(L"Proc\\profiles\\lastprofile.ini", Utf16LEWithMark(std::string("  Scalping  ")));
    Write(L"Proc\\profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    Write(L"Proc\\profiles\\Scalping\\chart05.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Quorbin")));

    for (const char* file : kPackageFiles) {
      temp_.WriteFile(L"setup\\Files\\" + std::wstring(file, file + std::char_traits<char>::length(file)), file);
    }
  }

  void Write(const std::wstring& relative, const std::string& bytes) const { temp_.WriteFile(relative, bytes); }
  std::string Bytes(const std::wstring& relative) const { return ReadFileBytes(temp_ / relative); }

  static std::vector<ChartChoice> Charts(const Terminal& terminal) {
    std::vector<ChartChoice> charts;
    ListCharts(terminal, [&charts](const ChartChoice& choice) { charts.push_back(choice); });
    return charts;
  }

  // The wizard's pick: the box checked and the first listed chart, or the file given.
  static SideRequest Side(const std::wstring& folder, std::optional<std::wstring> chartFile = std::nullopt) {
    if (!chartFile) return SideRequest{folder, ChartRequest::FirstChart()};
    std::optional<ChartChoice> listed;
    if (const std::optional<Terminal> terminal = ResolveTerminal(folder)) {
      for (const ChartChoice& chart : Charts(*terminal)) {
        if (chart.profileFileName == *chartFile) listed = chart;
      }
    }
    return SideRequest{folder, ChartRequest::ListedChart(listed)};
  }

  std::optional<Refusal> Next(std::optional<std::wstring> providerChart = std::nullopt,
                              std::optional<std::wstring> processorChart = std::nullopt,
                              const wchar_t* provider = L"Prov", const wchar_t* processor = L"Proc") const {
    RunNotes quiet;
    const auto folder = [this](const wchar_t* name) { return *name ? temp_ / name : std::wstring(); };
    return CheckAndInstall({Side(folder(provider), providerChart), Side(folder(processor), processorChart), {}, {}},
                           temp_ / L"setup", quiet)
        .refusal;
  }

  std::string Queue() const { return win32::Utf8FromWide(temp_ / L"Proc\\MQL4\\Files"); }  // ASCII here

  // The profile as an append leaves it: an empty line and the block before its last "</chart>".
  static std::string WithBlock(std::string profile, const Lines& block) {
    profile.insert(profile.rfind("</chart>"), "\r\n" + JoinLines(block));
    return profile;
  }

  // Every file below the temporary folder with its bytes.
  std::map<std::wstring, std::string> Tree() const { return TreeBytes(temp_.Path()); }

  static std::map<std::wstring, std::string> TreeBytes(const std::wstring& folder) {
    std::map<std::wstring, std::string> files;
    for (win32::FindEnumeration entries(folder + L"\\*"); entries.Current(); entries.Next()) {
      const std::wstring path = folder + L"\\" + entries.Current()->cFileName;
      if (entries.IsFolder()) {
        files.merge(TreeBytes(path));
      } else {
        files[path] = ReadFileBytes(path);
      }
    }
    return files;
  }

  TempFolder temp_;
};

TEST_F(ProfilesInstallationTest, ListsTheChartsOfTheProfileEachTerminalOpens) {
  const Terminal provider = TerminalAt(temp_ / L"Prov");
  const Terminal processor = TerminalAt(temp_ / L"Proc");
  EXPECT_EQ(provider.ActiveProfileFolder(), temp_ / L"Prov\\Profiles\\Trading");
  EXPECT_EQ(processor.ActiveProfileFolder(), temp_ / L"Proc\\profiles\\Scalping");
  std::vector<std::wstring> entries;
  for (const ChartChoice& chart : Charts(provider)) entries.push_back(chart.entry);
  EXPECT_EQ(entries, (std::vector<std::wstring>{L"GBPUSD (chart01)", L"USDJPY (chart02)"}));
}

TEST_F(ProfilesInstallationTest, BlocksLandInTheActiveProfilesAndOldOnesLeaveEveryProfile) {
  const std::string nested = Bytes(L"Prov\\Profiles\\Trading\\saved\\chart09.chr");
  const std::string notes = Bytes(L"Prov\\Profiles\\Trading\\notes.txt");
  const std::optional<Refusal> problem = Next(L"chart02.chr", std::nullopt);
  ASSERT_FALSE(problem) << win32::Utf8FromWide(problem->message);

  const std::string queue = Queue();
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\chart02.chr"),
            WithBlock(RealisticProfile("USDJPY", 2), WithOldFlags(ProviderExpertBlock(queue))));
  EXPECT_EQ(Bytes(L"Proc\\profiles\\Scalping\\chart05.chr"),
            WithBlock(RealisticProfile("EURUSD", 3), WithOldFlags(ProcessorExpertBlock(queue))));
  // Old blocks gone from every profile folder, and no new block in profiles the terminals do not open.
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Default\\chart01.chr"), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\chart01.chr"), RealisticProfile("GBPUSD", 2));
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Night\\chart01.chr"), RealisticProfile("AUDUSD", 1));
  EXPECT_EQ(Bytes(L"Proc\\profiles\\default\\chart01.chr"), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\saved\\chart09.chr"), nested);
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\notes.txt"), notes);
}

TEST_F(ProfilesInstallationTest, FoldersAndChartsThatCannotTakeTheRunAreRefusedBeforeAnythingIsTouched) {
  Write(L"Prov\\Profiles\\Trading\\chart03.chr",
        RealisticProfile("EURCHF", 1, OldExpertBlock("Vantrel") + OtherExpertBlock("MACD Sample")));
  Write(L"Proc\\profiles\\Scalping\\chart06.chr", "<chart>\r\nsymbol=GBPUSD\r\nperiod=60\r\n");
  Write(L"Proc\\profiles\\Scalping\\chart07.chr",
        RealisticProfile("NZDUSD", 1, OtherExpertBlock("Grid Trader")));
  Write(L"Prov\\Profiles\\Trading\\chart02.chr", RealisticProfile("USDJPY", 2, kHandEditedOurs));
  Write(L"Proc\\profiles\\Scalping\\chart08.chr", RealisticProfile("EURUSD", 3, kHandEditedOther));
  const struct {
    const char* name;
    std::optional<std::wstring> providerChart;
    std::optional<std::wstring> processorChart;
    FocusField focus;
    std::wstring message;
    const wchar_t* provider = L"Prov";
    const wchar_t* processor = L"Proc";
  } cases[] = {
      {"no provider folder", {}, {}, FocusField::Provider, L"Select signal provider's folder", L""},
      {"no such processor folder", {}, {}, FocusField::Processor,
       L"There is no folder \"" + (temp_ / L"Prcо") + L"\"", L"Prov", L"Prcо"},
      {"provider folder is no terminal", {}, {}, FocusField::Provider,
       L"It is not Meta Trader 4 root folder: \"" + (temp_ / L"Prov\\Profiles") + L"\"", L"Prov\\Profiles"},
      {"one terminal by two spellings", {}, {}, FocusField::None,
       L"Select different folders for\r\nsignal provider and signal processor", L"Proc", L"Proc\\.\\"},
      {"provider chart runs another expert", L"chart03.chr", L"chart06.chr", FocusField::ProviderCharts,
       L"Choose another chart: \"EURCHF (chart03)\" runs the expert \"MACD Sample\""},
      {"processor chart has no end of chart", L"chart01.chr", L"chart06.chr", FocusField::ProcessorCharts,
       L"Choose another chart: \"GBPUSD (chart06)\" has no end of chart"},
      {"processor chart runs another expert", L"chart01.chr", L"chart07.chr", FocusField::ProcessorCharts,
       L"Choose another chart: \"NZDUSD (chart07)\" runs the expert \"Grid Trader\""},
      {"our name under a capital key", L"chart02.chr", L"chart05.chr", FocusField::ProviderCharts,
       L"Choose another chart: \"USDJPY (chart02)\" runs the expert \"Vantrel\""},
      {"another's name under a capital key", L"chart01.chr", L"chart08.chr", FocusField::ProcessorCharts,
       L"Choose another chart: \"EURUSD (chart08)\" runs the expert \"Grid Trader\""},
      {"no chart listed", L"none.chr", L"chart05.chr", FocusField::ProviderCharts,
       L"No chart to install the expert advicer to in \"" + (temp_ / L"Prov") + L"\""},
  };
  const std::map<std::wstring, std::string> before = Tree();
  for (const auto& c : cases) {
    const std::optional<Refusal> problem = Next(c.providerChart, c.processorChart, c.provider, c.processor);
    ASSERT_TRUE(problem) << c.name;
    EXPECT_EQ(problem->focus, c.focus) << c.name;
    EXPECT_EQ(win32::Utf8FromWide(problem->message), win32::Utf8FromWide(c.message)) << c.name;
    EXPECT_EQ(Tree(), before) << c.name;
  }
}

TEST_F(ProfilesInstallationTest, BlocksThatAreNotOursStayOnChartsNotChosen) {
  // Their charts are refused (see the refusal table); elsewhere the run goes ahead around them.
  // An indicator's sub-block names the indicator's program, whatever it is called.
  const std::string indicatorProgram =
      "<window>\r\n<indicator>\r\nname=Custom Indicator\r\n<expert>\r\nname=Vantrel\r\nflags=339\r\n"
      "</expert>\r\n</indicator>\r\n</window>\r\n";
  Write(L"Prov\\Profiles\\Trading\\chart02.chr", RealisticProfile("USDJPY", 2, kHandEditedOurs));
  Write(L"Proc\\profiles\\Scalping\\chart06.chr", RealisticProfile("EURUSD", 3, kHandEditedOther));
  Write(L"Prov\\Profiles\\Night\\chart01.chr", RealisticProfile("AUDUSD", 1, indicatorProgram));

  const std::optional<Refusal> problem = Next(L"chart01.chr", L"chart05.chr");
  ASSERT_FALSE(problem) << win32::Utf8FromWide(problem->message);
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\chart02.chr"), RealisticProfile("USDJPY", 2, kHandEditedOurs));
  EXPECT_EQ(Bytes(L"Proc\\profiles\\Scalping\\chart06.chr"), RealisticProfile("EURUSD", 3, kHandEditedOther));
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Night\\chart01.chr"), RealisticProfile("AUDUSD", 1, indicatorProgram));
}

TEST_F(ProfilesInstallationTest, UncheckedBoxesSkipTheChartChecks) {
  Write(L"Prov\\Profiles\\Trading\\chart01.chr", RealisticProfile("GBPUSD", 1, OtherExpertBlock("MACD Sample")));
  RunNotes quiet;
  const ChartRequest unchecked = ChartRequest::NoChart();
  const std::optional<Refusal> problem =
      CheckAndInstall({{temp_ / L"Prov", unchecked}, {temp_ / L"Proc", unchecked}, {}, {}}, temp_ / L"setup", quiet)
          .refusal;
  ASSERT_FALSE(problem) << win32::Utf8FromWide(problem->message);
  EXPECT_EQ(Bytes(L"Prov\\Profiles\\Trading\\chart01.chr"), RealisticProfile("GBPUSD", 1, OtherExpertBlock("MACD Sample")));
  EXPECT_TRUE(FileExists(temp_ / L"Proc\\MQL4\\Libraries\\Quorbin.dll"));
}

}  // namespace
}  // namespace installer
