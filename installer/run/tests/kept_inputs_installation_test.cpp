// An update into classic terminals in temporary folders keeps the trader's inputs of the old
// blocks: what it keeps, what it writes anew, and which old block lends them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/expert_block.h"
#include "file_checks.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "run/plan_text.h"
#include "temp_folder.h"

namespace installer {
namespace {

// Provider and processor, each with two charts of its default profile; the package beside them.
class KeptInputsTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
      temp_.WriteFile(L"setup\\Files\\" + std::wstring(file), "package");
    }
    for (const wchar_t* root : {L"Provider", L"Processor"}) {
      temp_.MakeFolder(std::wstring(root) + L"\\Experts\\Files");
      temp_.MakeFolder(std::wstring(root) + L"\\Experts\\Libraries");
      WriteChart(std::wstring(root) + L"\\Profiles\\Default\\chart01.chr", "");
      WriteChart(std::wstring(root) + L"\\Profiles\\Default\\chart02.chr", "");
    }
  }

  std::wstring Processor() const { return temp_ / processorName_; }
  std::wstring ProcessorChart(const std::wstring& name = L"chart01.chr") const {
    return Processor() + L"\\Profiles\\Default\\" + name;
  }
  void WriteChart(const std::wstring& relative, const std::string& block) const {
    temp_.WriteFile(relative, RealisticProfile("EURUSD", 1, block));
  }
  // The processor's chart with one of its lines replaced, as the trader's properties dialog does.
  void Edit(const std::string& from, const std::string& to) const {
    std::string bytes = ReadFileBytes(ProcessorChart());
    const std::size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    temp_.WriteFile(ProcessorChart().substr(temp_.Path().size() + 1), bytes.replace(at, from.size(), to));
  }
  // Installs into chart01 on both sides; returns the plan it applied.
  RunPlan Install(InputsChoice inputs) const {
    RunNotes unrecorded;
    const RunPlan plan = PlanInstallation(TerminalAt(temp_ / L"Provider"), ChartChoice{L"EURUSD (chart01)", L"chart01.chr"},
                                          TerminalAt(Processor()), ChartChoice{L"EURUSD (chart01)", L"chart01.chr"},
                                          temp_ / L"setup", unrecorded, inputs);
    CheckPlan(plan, unrecorded);
    ApplyPlan(plan, unrecorded);
    return plan;
  }
  std::string QueueFolder() const { return Ansi(Processor() + L"\\Experts\\Files"); }
  // The processor's chart as holding `block` appended.
  std::string ProcessorChartWith(const Lines& block) const {
    std::string text = RealisticProfile("EURUSD", 1);
    text.insert(text.rfind("</chart>"), "\r\n" + JoinLines(block));
    return text;
  }
  static Lines With(Lines block, const std::string& from, const std::string& to) {
    for (std::string& line : block) {
      if (line == from) line = to;
    }
    return block;
  }
  static std::wstring EditLineOf(const RunPlan& plan, const std::wstring& path) {
    for (const std::wstring& line : PlanChangeLines(plan)) {
      if (line.rfind(L"edit\t" + path + L"\t", 0) == 0) return line;
    }
    return L"";
  }

  TempFolder temp_;
  std::wstring processorName_ = L"Processor";
};

TEST_F(KeptInputsTest, TheTradersLotSizeAndFlagsSurviveAnUpdateAndThePresetsComeBackOnRequest) {
  Install(InputsChoice::Keep);
  ASSERT_NO_FATAL_FAILURE(Edit("LotSize=0.10000000", "LotSize=0.50000000"));
  ASSERT_NO_FATAL_FAILURE(Edit("flags=343", "flags=351"));
  const Lines traders = With(With(ProcessorExpertBlock(QueueFolder()), "LotSize=0.10000000", "LotSize=0.50000000"),
                             "flags=343", "flags=351");

  const RunPlan kept = Install(InputsChoice::Keep);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()), ProcessorChartWith(traders));
  EXPECT_EQ(InputsKeptLines(kept),
            (std::vector<std::wstring>{L"Quorbin: flags=351 kept", L"Quorbin: LotSize=0.50000000 kept"}));
  EXPECT_EQ(EditLineOf(kept, ProcessorChart()), L"edit\t" + ProcessorChart() +
                                                    L"\tremove 1 block, add Quorbin to EURUSD (chart01), keeping "
                                                    L"flags=351, LotSize=0.50000000");
  // Kept again by the next update: nothing of the trader's is lost on the way.
  Install(InputsChoice::Keep);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()), ProcessorChartWith(traders));

  const RunPlan preset = Install(InputsChoice::Preset);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()), ProcessorChartWith(ProcessorExpertBlock(QueueFolder())));
  EXPECT_TRUE(InputsKeptLines(preset).empty());
}

TEST_F(KeptInputsTest, TheQueueFolderIsWrittenAnewWhenTheTerminalMoved) {
  Install(InputsChoice::Keep);
  ASSERT_NO_FATAL_FAILURE(Edit("NumberOfTries=10", "NumberOfTries=5"));
  const std::string oldQueue = QueueFolder();
  processorName_ = L"Processor moved";
  ASSERT_TRUE(MoveFileW((temp_ / L"Processor").c_str(), Processor().c_str()));
  ASSERT_NE(QueueFolder(), oldQueue);

  const RunPlan plan = Install(InputsChoice::Keep);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()),
            ProcessorChartWith(With(ProcessorExpertBlock(QueueFolder()), "NumberOfTries=10", "NumberOfTries=5")));
  EXPECT_EQ(ReadFileBytes(temp_ / L"Provider\\Profiles\\Default\\chart01.chr").find(oldQueue), std::string::npos);
  EXPECT_EQ(InputsKeptLines(plan), std::vector<std::wstring>{L"Quorbin: NumberOfTries=5 kept"});
}

// Another profile's chart of the chosen chart's file name is no chosen chart: the terminal does
// not run it, and the opened profile's block lends its inputs.
TEST_F(KeptInputsTest, ABlockInTheOpenedProfileWinsOverOneInAnotherProfile) {
  const auto old = [this](const char* lotSize) {
    return "<expert>\r\nname=Quorbin\r\nflags=343\r\nwindow_num=0\r\n<inputs>\r\nSourceDir=" + QueueFolder() +
           "\r\nLotSize=" + lotSize + "\r\n</inputs>\r\n</expert>\r\n";
  };
  WriteChart(L"Processor\\Profiles\\Other\\chart01.chr", old("0.70000000"));
  WriteChart(L"Processor\\Profiles\\Default\\chart02.chr", old("0.50000000"));

  const RunPlan plan = Install(InputsChoice::Keep);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()),
            ProcessorChartWith(With(ProcessorExpertBlock(QueueFolder()), "LotSize=0.10000000", "LotSize=0.50000000")));
  EXPECT_EQ(InputsKeptLines(plan), std::vector<std::wstring>{L"Quorbin: LotSize=0.50000000 kept"});
}

// The provider terminal's Quorbin block runs in another terminal; a trader's own expert with
// inputs of the same names is not ours.
TEST_F(KeptInputsTest, OnlyOurExpertsBlocksInTheTerminalTheBlockGoesToLendInputs) {
  temp_.WriteFile(L"Provider\\Profiles\\Default\\chart02.chr",
                  RealisticProfile("EURUSD", 1, "<expert>\r\nname=Quorbin\r\nflags=1\r\n<inputs>\r\nLotSize=0.80000000\r\n"
                                                "</inputs>\r\n</expert>\r\n"));
  WriteChart(L"Processor\\Profiles\\Default\\chart02.chr",
             "<expert>\r\nname=Grid Master\r\nflags=7\r\n<inputs>\r\nLotSize=0.90000000\r\nNumberOfTries=3\r\n"
             "</inputs>\r\n</expert>\r\n");

  const RunPlan plan = Install(InputsChoice::Keep);
  EXPECT_EQ(ReadFileBytes(ProcessorChart()), ProcessorChartWith(ProcessorExpertBlock(QueueFolder())));
  EXPECT_TRUE(InputsKeptLines(plan).empty());
}

}  // namespace
}  // namespace installer
