/*
 * Runs InstallIntoTerminals on two classic terminals and a package in a temporary folder, then
 * compares the copied files and the chart profiles with the expected bytes. The fixture prepares a
 * run that succeeds, and a test changes one thing in it before calling Run, which turns an
 * InstallError into its message. The failure tests also pin the order of work: copies come first,
 * then the removal of old blocks in both terminals, then the appending. What was done before a
 * failure stays done.
 */
#include "files/installation.h"

#include <gtest/gtest.h>

#include "core/expert_block.h"
#include "file_checks.h"
#include "files/chart_listing.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "temp_folder.h"

namespace installer {
namespace {

Lines operator+(Lines first, const Lines& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const char* const kPackageFiles[] = {"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll", "StdLib.ex4"};

// Two terminals with a few charts each, old blocks included, and a package beside an executable.
class InstallationTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* root : {"Provider MT4", "Processor MT4"}) {
      // This and the next line spell one folder in two ways, as Windows file names are case-blind;
      // the tests mix both spellings too.
      temp_.MakeFolder(std::string(root) + "\\experts\\Libraries");
      temp_.MakeFolder(std::string(root) + "\\Experts\\Files");
    }
    for (const char* file : kPackageFiles) temp_.WriteFile(std::string("setup\\Files\\") + file, file);
    // Old blocks of both experts lie in both terminals, so removal has to look for each expert on
    // each side. The processor's chosen chart01.chr holds one itself, while the provider's chosen
    // chart03.chr starts without any.
    WriteChart(Provider(), "chart01.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Vantrel")));
    WriteChart(Provider(), "chart02.chr", RealisticProfile("GBPUSD", 3, OldExpertBlock("Quorbin")));
    WriteChart(Provider(), "chart03.chr", RealisticProfile("USDJPY", 3));
    WriteChart(Processor(), "chart01.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Quorbin")));
    WriteChart(Processor(), "chart02.chr", RealisticProfile("EURUSD", 3, OldExpertBlock("Vantrel")));
    inputs_.providerRoot = Provider();
    inputs_.processorRoot = Processor();
    inputs_.providerChartFile = "chart03.chr";
    inputs_.processorChartFile = "chart01.chr";
  }

  std::string Provider() const { return temp_ / "Provider MT4"; }
  std::string Processor() const { return temp_ / "Processor MT4"; }
  std::string Setup() const { return temp_ / "setup"; }
  static std::string Chart(const std::string& root, const std::string& name) {
    return root + "\\Profiles\\Default\\" + name;
  }
  void WriteChart(const std::string& root, const std::string& name, const std::string& bytes) const {
    // WriteFile takes a path relative to the temporary folder, so that folder's path and the
    // backslash after it are cut off: what remains of Provider() is "Provider MT4". The root must
    // therefore lie inside temp_.
    temp_.WriteFile(root.substr(temp_.Path().size() + 1) + "\\Profiles\\Default\\" + name, bytes);
    MakeOld(Chart(root, name));
  }
  // The message of the run's error, "" when it succeeds.
  std::string Run() const {
    // Another kind of exception is not caught here and fails the test by itself.
    try {
      InstallIntoTerminals(inputs_, Setup());
    } catch (const InstallError& error) {
      return error.what();
    }
    return "";
  }
  static std::string WithBlock(const std::string& profile, const Lines& block) {
    std::string text = profile;
    // Goes in front of the last chart end, after an empty line, as an append does.
    text.insert(text.rfind("</chart>"), "\r\n" + JoinLines(block));
    return text;
  }

  TempFolder temp_;
  InstallationInputs inputs_;
};

TEST_F(InstallationTest, CopiesRemovesOldBlocksAndAppendsToTheChosenCharts) {
  ASSERT_EQ(Run(), "");

  const struct {
    std::string target;
    const char* content;
  } copies[] = {
      {Provider() + "\\experts\\Vantrel.ex4", "Vantrel.ex4"},
      {Provider() + "\\experts\\Libraries\\Vantrel.dll", "Vantrel.dll"},
      {Provider() + "\\experts\\Libraries\\StdLib.ex4", "StdLib.ex4"},
      {Processor() + "\\experts\\Quorbin.ex4", "Quorbin.ex4"},
      {Processor() + "\\experts\\Libraries\\Quorbin.dll", "Quorbin.dll"},
      {Processor() + "\\experts\\Libraries\\StdLib.ex4", "StdLib.ex4"},
  };
  for (const auto& copy : copies) EXPECT_EQ(ReadFileBytes(copy.target), copy.content) << copy.target;

  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart01.chr")), RealisticProfile("EURUSD", 3));
  // Quorbin is not the provider's expert, yet its old block is removed there too.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart02.chr")), RealisticProfile("GBPUSD", 3));
  // The provider's block is built from the processor's root, not its own, because it names a
  // folder of the processor.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart03.chr")),
            WithBlock(RealisticProfile("USDJPY", 3), ProviderExpertBlock(Processor())));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), "chart01.chr")),
            WithBlock(RealisticProfile("EURUSD", 3), ProcessorExpertBlock(Processor())));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), "chart02.chr")), RealisticProfile("EURUSD", 3));
}

TEST_F(InstallationTest, RunningTwiceLeavesOneBlockOfEachExpert) {
  ASSERT_EQ(Run(), "");
  ASSERT_EQ(Run(), "");
  // The empty line put before a block is not part of it: each run leaves one more.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart03.chr")),
            WithBlock(RealisticProfile("USDJPY", 3), Lines{""} + ProviderExpertBlock(Processor())));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), "chart01.chr")),
            WithBlock(RealisticProfile("EURUSD", 3), Lines{""} + ProcessorExpertBlock(Processor())));
  for (const char* root : {"Provider MT4", "Processor MT4"}) {
    int vantrel = 0;
    int quorbin = 0;
    // Counted over all charts of a terminal, so a block left behind in a chart that was not chosen
    // would show as well.
    for (const std::string& name : ChartProfileNames(temp_ / root)) {
      vantrel += CountLines(Chart(temp_ / root, name), "name=Vantrel");
      quorbin += CountLines(Chart(temp_ / root, name), "name=Quorbin");
    }
    EXPECT_EQ(vantrel, std::string(root) == "Provider MT4" ? 1 : 0) << root;
    EXPECT_EQ(quorbin, std::string(root) == "Processor MT4" ? 1 : 0) << root;
  }
}

TEST_F(InstallationTest, ClearedCheckBoxesAppendNothing) {
  // The chart files stay chosen; the cleared flags alone must stop the appending.
  inputs_.providerChartWanted = false;
  inputs_.processorChartWanted = false;
  const ULONGLONG untouched = LastWriteTime(Chart(Provider(), "chart03.chr"));
  ASSERT_EQ(Run(), "");
  EXPECT_TRUE(FileExists(Processor() + "\\experts\\Libraries\\StdLib.ex4"));
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart03.chr")), RealisticProfile("USDJPY", 3));
  // This chart has no old block and gets no new one, so it must not even be rewritten.
  EXPECT_EQ(LastWriteTime(Chart(Provider(), "chart03.chr")), untouched);
  // Removal does not depend on the flags: the old Quorbin block is gone although nothing is
  // appended.
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), "chart01.chr")), RealisticProfile("EURUSD", 3));
}

TEST_F(InstallationTest, NoChosenChartAppendsNothing) {
  // The wanted flags keep their defaults, so here it is the missing choice that stops the
  // appending.
  inputs_.providerChartFile.reset();
  inputs_.processorChartFile.reset();
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart03.chr")), RealisticProfile("USDJPY", 3));
  EXPECT_EQ(ReadFileBytes(Chart(Processor(), "chart01.chr")), RealisticProfile("EURUSD", 3));
}

TEST_F(InstallationTest, MissingPackageFileStopsBeforeAnyProfileIsTouched) {
  ASSERT_TRUE(DeleteFileA((Setup() + "\\Files\\Quorbin.dll").c_str()));
  const std::string before = ReadFileBytes(Chart(Provider(), "chart01.chr"));
  const ULONGLONG time = LastWriteTime(Chart(Provider(), "chart01.chr"));

  // Quorbin.dll is the fifth of six copies. The four before it stay in place, and StdLib.ex4 for
  // the processor is not reached.
  EXPECT_EQ(Run(), "Can not copy Quorbin.dll");

  EXPECT_TRUE(FileExists(Provider() + "\\experts\\Vantrel.ex4"));
  EXPECT_TRUE(FileExists(Provider() + "\\experts\\Libraries\\Vantrel.dll"));
  EXPECT_TRUE(FileExists(Provider() + "\\experts\\Libraries\\StdLib.ex4"));
  EXPECT_TRUE(FileExists(Processor() + "\\experts\\Quorbin.ex4"));
  EXPECT_FALSE(FileExists(Processor() + "\\experts\\Libraries\\Quorbin.dll"));
  EXPECT_FALSE(FileExists(Processor() + "\\experts\\Libraries\\StdLib.ex4"));
  // This chart holds an old Vantrel block, so bytes and time together show that removal had not
  // begun.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart01.chr")), before);
  EXPECT_EQ(LastWriteTime(Chart(Provider(), "chart01.chr")), time);
}

TEST_F(InstallationTest, EachCopyRowHasItsMessage) {
  // Quorbin.dll is left out because the test above covers it. StdLib.ex4 goes to both terminals,
  // and its message is the same for either.
  const struct {
    const char* missing;
    const char* message;
  } rows[] = {
      {"Vantrel.ex4", "Can not copy Vantrel.ex4"},
      {"Vantrel.dll", "Can not copy Vantrel.dll"},
      {"StdLib.ex4", "Can not copy StdLib.ex4"},
      {"Quorbin.ex4", "Can not copy Quorbin.ex4"},
  };
  for (const auto& row : rows) {
    const std::string source = Setup() + "\\Files\\" + row.missing;
    // Put back after the run, so that the next row again misses just one file.
    const std::string kept = ReadFileBytes(source);
    ASSERT_TRUE(DeleteFileA(source.c_str()));
    EXPECT_EQ(Run(), row.message);
    temp_.WriteFile(std::string("setup\\Files\\") + row.missing, kept);
  }
}

TEST_F(InstallationTest, ChartIsNamedByItsFileEvenWithParenthesesInTheSymbol) {
  WriteChart(Provider(), "chart04.chr", RealisticProfile("EUR(x)", 1));
  // Stays empty if the chart is not listed, which the check below would then show.
  std::string entry;
  ListCharts(Provider(), [&](const ChartChoice& choice) {
    if (choice.profileFileName == "chart04.chr") entry = choice.entry;
  });
  EXPECT_EQ(entry, "EUR(x) (chart04)");
  inputs_.providerChartFile = "chart04.chr";
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart04.chr")),
            WithBlock(RealisticProfile("EUR(x)", 1), ProviderExpertBlock(Processor())));
}

TEST_F(InstallationTest, ReadOnlyProfileStopsTheRunAndKeepsItsBytes) {
  // This chart holds an old Vantrel block, so the run has to rewrite it. Reading a read-only file
  // works; opening it for writing is what fails, hence "Cannot create" and not "Cannot open".
  const std::string path = Chart(Processor(), "chart02.chr");
  const std::string before = ReadFileBytes(path);
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(Run(), "Cannot create file \"" + path + "\". " + SystemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(ReadFileBytes(path), before);
  // The run must not clear the attribute to get its way.
  EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  // Earlier edits stay, later ones are not made.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart01.chr")), RealisticProfile("EURUSD", 3));
  // The provider's removals are done, yet its chosen chart has no new block: appending waits until
  // both terminals have been cleaned.
  EXPECT_EQ(ReadFileBytes(Chart(Provider(), "chart03.chr")), RealisticProfile("USDJPY", 3));
}

TEST_F(InstallationTest, LockedChosenProfileStopsTheRunWithTheOpenMessage) {
  const std::string path = Chart(Provider(), "chart03.chr");
  const std::string before = ReadFileBytes(path);
  {
    // The inner block ends the lock before the bytes are read again; with share mode 0 that read
    // would be refused as well.
    OpenedFile lock(path, 0);
    ASSERT_TRUE(lock.IsOpen());
    // Removal has to read this profile to look for old blocks, so the lock is met even before the
    // appending.
    EXPECT_EQ(Run(), "Cannot open file \"" + path + "\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
  }
  EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(InstallationTest, MissingChosenProfileGivesTheOpenMessageWithTheFullPath) {
  // The same folder by a detour; the message must show the path with "setup\.." resolved.
  inputs_.processorRoot = temp_ / "setup\\..\\Processor MT4";
  // Removal goes through the profiles that exist, so a missing one is first noticed when the block
  // is to be appended.
  inputs_.processorChartFile = "gone.chr";
  EXPECT_EQ(Run(), "Cannot open file \"" + Chart(Processor(), "gone.chr") + "\". " +
                       SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(RunningExecutableFolder, HoldsThisTestProgram) {
  const std::string folder = RunningExecutableFolder();
  ASSERT_FALSE(folder.empty());
  // Callers add "\" and a name themselves, as the next line does.
  EXPECT_NE(folder.back(), '\\');
  EXPECT_TRUE(FileExists(folder + "\\installer_files_tests.exe"));
}

}  // namespace
}  // namespace installer
