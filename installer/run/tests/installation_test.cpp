/*
 * Runs whole installations into two classic terminals built in a temporary folder and compares the
 * resulting files byte for byte. The fixture makes fresh terminals, charts and a package for each
 * of its tests; a test then changes the inputs or spoils one file, calls Run, and checks the
 * returned message and what is on disk. Failing runs are also checked for what they must leave
 * alone. The last test needs no fixture and looks at the folder of the running program.
 */
#include "run/installation.h"

#include <gtest/gtest.h>

#include "core/expert_block.h"
#include "file_checks.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "temp_folder.h"
#include "terminals/chart_listing.h"
#include "terminals/terminal_resolution.h"

namespace installer {
namespace {

// SetUp writes each of these with its own name as content, which lets the copy checks tell the
// files apart.
const wchar_t* const kPackageFiles[] = {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"};

// Two terminals with a few charts each, old blocks included, and a package beside an executable.
class InstallationTest : public testing::Test {
 protected:
  // Lays out the cases the tests share: the provider's chosen chart03 has no block, the
  // processor's chosen chart01 has an old one, and the charts not chosen hold old blocks of both
  // experts, also in the terminal where that expert does not belong.
  void SetUp() override {
    for (const wchar_t* root : {L"Provider MT4", L"Processor MT4"}) {
      temp_.MakeFolder(std::wstring(root) + L"\\experts\\Libraries");
      // Windows ignores case in names, so this Files folder lands beside Libraries in the same
      // experts folder.
      temp_.MakeFolder(std::wstring(root) + L"\\Experts\\Files");
    }
    for (const wchar_t* file : kPackageFiles) temp_.WriteFile(L"setup\\Files\\" + std::wstring(file), Ansi(file));
    WriteChart(Provider(), L"chart01.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Vantrel")));
    WriteChart(Provider(), L"chart02.chr", RealisticProfile("GBPUSD", 3, OldExpertBlock("Quorbin")));
    WriteChart(Provider(), L"chart03.chr", RealisticProfile("USDJPY", 3));
    WriteChart(Processor(), L"chart01.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Quorbin")));
    WriteChart(Processor(), L"chart02.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Vantrel")));
    inputs_.providerRoot = Provider();
    inputs_.processorRoot = Processor();
    inputs_.providerChartFile = L"chart03.chr";
    inputs_.processorChartFile = L"chart01.chr";
  }

  std::wstring Provider() const { return temp_ / L"Provider MT4"; }
  std::wstring Processor() const { return temp_ / L"Processor MT4"; }
  std::wstring Setup() const { return temp_ / L"setup"; }
  // The processor's queue folder as both blocks name it: a classic terminal's Experts\Files.
  std::string QueueFolder() const { return Ansi(Processor() + L"\\Experts\\Files"); }
  static std::wstring Chart(const std::wstring& root, const std::wstring& name) {
    return root + L"\\Profiles\\Default\\" + name;
  }
  // WriteFile takes a path relative to the temporary folder, so root must lie below it. With C:\T
  // as that folder, substr(5) turns C:\T\Provider MT4 into Provider MT4; the 1 skips the
  // backslash.
  void WriteChart(const std::wstring& root, const std::wstring& name, const std::string& bytes) const {
    temp_.WriteFile(root.substr(temp_.Path().size() + 1) + L"\\Profiles\\Default\\" + name, bytes);
    MakeOld(Chart(root, name));
  }
  // The message of the run's error, "" when it succeeds.
  std::wstring Run() const { return InstallationMessage(inputs_, Setup()); }
  // The expected chart after an append: an empty line, then the block, then the last </chart>. A
  // profile without that tag makes insert throw.
  static std::string WithBlock(const std::string& profile, const Lines& block) {
    std::string text = profile;
    text.insert(text.rfind("</chart>"), "\r\n" + JoinLines(block));
    return text;
  }

  TempFolder temp_;
  InstallationInputs inputs_;
};

// Covers a full successful run: six copies, three charts that only lose an old block, and two
// chosen charts that end with exactly one new block.
TEST_F(InstallationTest, CopiesRemovesOldBlocksAndAppendsToTheChosenCharts) {
  ASSERT_EQ(Run(), L"");

  const struct {
    std::wstring target;
    const char* content;
  } copies[] = {
      {Provider() + L"\\experts\\Vantrel.ex4", "Vantrel.ex4"},
      {Provider() + L"\\experts\\Libraries\\Vantrel.dll", "Vantrel.dll"},
      {Provider() + L"\\experts\\Libraries\\StdLib.ex4", "StdLib.ex4"},
      {Processor() + L"\\experts\\Quorbin.ex4", "Quorbin.ex4"},
      {Processor() + L"\\experts\\Libraries\\Quorbin.dll", "Quorbin.dll"},
      {Processor() + L"\\experts\\Libraries\\StdLib.ex4", "StdLib.ex4"},
  };
  for (const auto& copy : copies) EXPECT_EQ(ReadFileBytes(copy.target), copy.content) << copy.target;

  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart01.chr")), RealisticProfile("EURUSD", 3));
  // Quorbin belongs to the processor, yet its old block leaves the provider's chart too: removal
  // goes by our experts, not by the side they are installed on.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart02.chr")), RealisticProfile("GBPUSD", 3));
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart03.chr")),
            WithBlock(RealisticProfile("USDJPY", 3), WithOldFlags(ProviderExpertBlock(QueueFolder()))));
  // The chosen chart's old Quorbin block is replaced, not joined by a second one.
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), L"chart01.chr")),
            WithBlock(RealisticProfile("EURUSD", 3), WithOldFlags(ProcessorExpertBlock(QueueFolder()))));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), L"chart02.chr")), RealisticProfile("EURUSD", 3));
}

TEST_F(InstallationTest, RunningTwiceLeavesOneBlockOfEachExpert) {
  ASSERT_EQ(Run(), L"");
  ASSERT_EQ(Run(), L"");
  // The empty line put before a block leaves with it: the second run writes what the first did.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart03.chr")),
            WithBlock(RealisticProfile("USDJPY", 3), WithOldFlags(ProviderExpertBlock(QueueFolder()))));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), L"chart01.chr")),
            WithBlock(RealisticProfile("EURUSD", 3), WithOldFlags(ProcessorExpertBlock(QueueFolder()))));
  for (const std::wstring& root : {Provider(), Processor()}) {
    int vantrel = 0;
    int quorbin = 0;
    // Counts over every chart of the active profile, so a block left on a chart that was not
    // chosen is noticed as well.
    for (const std::wstring& name : ChartProfileNames(TerminalAt(root).ActiveProfileFolder())) {
      vantrel += CountLines(Chart(root, name), "name=Vantrel");
      quorbin += CountLines(Chart(root, name), "name=Quorbin");
    }
    // Vantrel must appear once in the provider and nowhere in the processor; Quorbin the other way
    // round.
    EXPECT_EQ(vantrel, root == Provider() ? 1 : 0) << root;
    EXPECT_EQ(quorbin, root == Processor() ? 1 : 0) << root;
  }
}

// The chart file names stay set here, so the cleared flags alone must hold back the append.
TEST_F(InstallationTest, ClearedCheckBoxesAppendNothing) {
  inputs_.providerChartWanted = false;
  inputs_.processorChartWanted = false;
  const ULONGLONG untouched = LastWriteTime(Chart(Provider(), L"chart03.chr"));
  ASSERT_EQ(Run(), L"");
  // Copying does not depend on the check boxes.
  EXPECT_TRUE(FileExists(Processor() + L"\\experts\\Libraries\\StdLib.ex4"));
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart03.chr")), RealisticProfile("USDJPY", 3));
  // Equal bytes could also come from rewriting the file; the unchanged time shows it was not
  // written at all.
  EXPECT_EQ(LastWriteTime(Chart(Provider(), L"chart03.chr")), untouched);
  // The old Quorbin block goes even though no new one takes its place.
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), L"chart01.chr")), RealisticProfile("EURUSD", 3));
}

// The flags keep their defaults and only the file names are absent; the copies and the removal of
// old blocks still go through.
TEST_F(InstallationTest, NoChosenChartAppendsNothing) {
  inputs_.providerChartFile.reset();
  inputs_.processorChartFile.reset();
  ASSERT_EQ(Run(), L"");
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart03.chr")), RealisticProfile("USDJPY", 3));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), L"chart01.chr")), RealisticProfile("EURUSD", 3));
}

TEST_F(InstallationTest, MissingPackageFileStopsBeforeAnythingIsTouched) {
  // A file for the processor is missing, so a run that copied the provider's files before looking
  // at the whole package would leave some behind and fail the checks below.
  ASSERT_TRUE(DeleteFileW((Setup() + L"\\Files\\Quorbin.dll").c_str()));
  const std::string before = ReadFileBytes(Chart(Provider(), L"chart01.chr"));
  // Taken with the bytes because chart01 holds an old block: a run that got as far as editing
  // would change both.
  const ULONGLONG time = LastWriteTime(Chart(Provider(), L"chart01.chr"));

  EXPECT_EQ(Run(), L"Can not copy Quorbin.dll");

  EXPECT_FALSE(FileExists(Provider() + L"\\experts\\Vantrel.ex4"));
  EXPECT_FALSE(FileExists(Provider() + L"\\experts\\Libraries\\Vantrel.dll"));
  EXPECT_FALSE(FileExists(Provider() + L"\\experts\\Libraries\\StdLib.ex4"));
  EXPECT_FALSE(FileExists(Processor() + L"\\experts\\Quorbin.ex4"));
  EXPECT_FALSE(FileExists(Processor() + L"\\experts\\Libraries\\Quorbin.dll"));
  EXPECT_FALSE(FileExists(Processor() + L"\\experts\\Libraries\\StdLib.ex4"));
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart01.chr")), before);
  EXPECT_EQ(LastWriteTime(Chart(Provider(), L"chart01.chr")), time);
}

// Quorbin.dll has no row, since the test before this one covers its message.
TEST_F(InstallationTest, EachCopyRowHasItsMessage) {
  const struct {
    const wchar_t* missing;
    const wchar_t* message;
  } rows[] = {
      {L"Vantrel.ex4", L"Can not copy Vantrel.ex4"},
      {L"Vantrel.dll", L"Can not copy Vantrel.dll"},
      {L"StdLib.ex4", L"Can not copy StdLib.ex4"},
      {L"Quorbin.ex4", L"Can not copy Quorbin.ex4"},
  };
  for (const auto& row : rows) {
    const std::wstring source = Setup() + L"\\Files\\" + row.missing;
    const std::string kept = ReadFileBytes(source);
    ASSERT_TRUE(DeleteFileW(source.c_str()));
    EXPECT_EQ(Run(), row.message);
    // Put back so that the next row misses one file only and its message can name no other.
    temp_.WriteFile(L"setup\\Files\\" + std::wstring(row.missing), kept);
  }
}

// The list entry has two pairs of parentheses, so reading the file name from the first pair would
// give x instead of chart04. The run is given the file name itself and must reach the right chart.
TEST_F(InstallationTest, ChartIsNamedByItsFileEvenWithParenthesesInTheSymbol) {
  WriteChart(Provider(), L"chart04.chr", RealisticProfile("EUR(x)", 1));
  std::wstring entry;
  // The callback gets each listed chart; only the entry for chart04 is kept, and an empty one
  // would mean it was not listed.
  ListCharts(TerminalAt(Provider()), [&](const ChartChoice& choice) {
    if (choice.profileFileName == L"chart04.chr") entry = choice.entry;
  });
  EXPECT_EQ(entry, L"EUR(x) (chart04)");
  inputs_.providerChartFile = L"chart04.chr";
  ASSERT_EQ(Run(), L"");
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart04.chr")),
            WithBlock(RealisticProfile("EUR(x)", 1), WithOldFlags(ProviderExpertBlock(QueueFolder()))));
}

TEST_F(InstallationTest, ReadOnlyProfileStopsTheRunAndKeepsItsBytes) {
  // This chart is not chosen, but its old Vantrel block means the run has to write it.
  const std::wstring path = Chart(Processor(), L"chart02.chr");
  const std::string before = ReadFileBytes(path);
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(Run(), L"Cannot create file \"" + path + L"\". " + SystemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(ReadFileBytes(path), before);
  // The run must not clear the attribute to get its way.
  EXPECT_NE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // Found before the first change: no edit and no copy is made.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), L"chart01.chr")), RealisticProfile("EURUSD", 3, OldExpertBlock("Vantrel")));
  EXPECT_FALSE(FileExists(Provider() + L"\\experts\\Vantrel.ex4"));
}

TEST_F(InstallationTest, LockedChosenProfileStopsTheRunWithTheOpenMessage) {
  const std::wstring path = Chart(Provider(), L"chart03.chr");
  const std::string before = ReadFileBytes(path);
  {
    // The inner scope closes the handle before the bytes are read again below; the read could
    // otherwise meet the same sharing violation as the run.
    OpenedFile lock(path, 0);
    ASSERT_TRUE(lock.IsOpen());
    EXPECT_EQ(Run(), L"Cannot open file \"" + path + L"\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
  }
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(InstallationTest, MissingChosenProfileGivesTheOpenMessageWithTheFullPath) {
  // The root takes a detour through setup\.. while the expected message has the plain path, so the
  // run must resolve the root before it names a file.
  inputs_.processorRoot = temp_ / L"setup\\..\\Processor MT4";
  inputs_.processorChartFile = L"gone.chr";
  EXPECT_EQ(Run(), L"Cannot open file \"" + Chart(Processor(), L"gone.chr") + L"\". " +
                       SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(RunningExecutableFolder, HoldsThisTestProgram) {
  const std::wstring folder = RunningExecutableFolder();
  ASSERT_FALSE(folder.empty());
  // Callers add a backslash and a name themselves, as the next check does, so the folder must come
  // without one at its end.
  EXPECT_NE(folder.back(), L'\\');
  // Depends on the test program's file name: renaming the executable means changing it here.
  EXPECT_TRUE(FileExists(folder + L"\\installer_run_tests.exe"));
}

}  // namespace
}  // namespace installer
