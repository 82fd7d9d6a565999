#include "terminals/expert_watch.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "running_terminal.h"
#include "temp_folder.h"

namespace installer {
namespace {

// Two classic terminals that run: the provider with its library loaded from its own folder, the
// processor with a library of its expert's name loaded from the provider's folder.
class ExpertWatchTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const Terminal* terminal : {&provider, &processor}) {
      temp.MakeFolder(terminal->LibrariesFolder().substr(temp.Path().size() + 1));
    }
    for (const wchar_t* name : {L"\\Vantrel.dll", L"\\Quorbin.dll"}) {
      ASSERT_TRUE(CopyFileW(L"" STAND_IN_LIBRARY, (provider.LibrariesFolder() + name).c_str(), FALSE));
    }
    TerminalActing acting;
    acting.library = provider.LibrariesFolder() + L"\\Vantrel.dll";
    providerRuns.emplace(provider.installationFolder, acting);
    acting.library = provider.LibrariesFolder() + L"\\Quorbin.dll";
    processorRuns.emplace(processor.installationFolder, acting);
  }

  void TearDown() override {
    for (std::optional<RunningTerminal>* running : {&providerRuns, &processorRuns}) {
      if (*running) {
        EXPECT_EQ((*running)->End(), std::optional<DWORD>(0));
      }
    }
  }

  TempFolder temp;
  Terminal provider = ClassicTerminal(temp / L"MT4 A");
  Terminal processor = ClassicTerminal(temp / L"MT4 B");
  std::optional<RunningTerminal> providerRuns, processorRuns;
};

// The one seen is told at once; the other only when the watch is over, and both come back in the
// order given.
TEST_F(ExpertWatchTest, TellsEachTerminalOnceSeenAtOnceNotSeenAtTheEnd) {
  std::vector<std::wstring> told;
  std::vector<std::size_t> toldAfterPauses;
  std::size_t pauses = 0;
  ExpertWatch watch;
  watch.limit = 1500;
  watch.poll = 100;
  watch.pause = [&pauses](DWORD milliseconds) {
    ++pauses;
    Sleep(milliseconds);
    return true;
  };
  watch.settled = [&](const ExpertSighting& sighting) {
    told.push_back(SightingText(sighting));
    toldAfterPauses.push_back(pauses);
  };
  const std::vector<ExpertSighting> sightings =
      WatchExperts({{processor, Side::Processor}, {provider, Side::Provider}}, watch);

  ASSERT_EQ(sightings.size(), 2u);
  EXPECT_EQ(sightings[0].installationFolder, processor.installationFolder);
  EXPECT_FALSE(sightings[0].seen);
  EXPECT_EQ(sightings[1].installationFolder, provider.installationFolder);
  EXPECT_TRUE(sightings[1].seen);
  EXPECT_EQ(told, (std::vector<std::wstring>{messages::ExpertRuns(L"Vantrel", provider.installationFolder),
                                             messages::ExpertNotSeenYet(L"Quorbin", processor.installationFolder)}));
  ASSERT_EQ(toldAfterPauses.size(), 2u);
  EXPECT_EQ(toldAfterPauses[0], 0u);  // at the first look
  EXPECT_GT(toldAfterPauses[1], 1u);  // looked again until the limit
  EXPECT_EQ(told[1], L"Quorbin was not seen running yet in the Meta Trader 4 terminal in \"" +
                         processor.installationFolder +
                         L"\": check that AutoTrading is on, that \"Allow DLL imports\" is checked in Tools → Options "
                         L"→ Expert Advisors and in the expert's own properties, and the last lines of the Experts "
                         L"tab");
}

TEST_F(ExpertWatchTest, EndsAtOnceWhenEveryExpertIsSeenOrTheFrontEndStopsWaiting) {
  std::size_t pauses = 0;
  ExpertWatch watch;
  watch.pause = [&pauses](DWORD) {
    ++pauses;
    return false;
  };
  EXPECT_TRUE(WatchExperts({{provider, Side::Provider}}, watch).at(0).seen);
  EXPECT_EQ(pauses, 0u);
  EXPECT_FALSE(WatchExperts({{processor, Side::Processor}, {provider, Side::Provider}}, watch).at(0).seen);
  EXPECT_EQ(pauses, 1u);
}

// A terminal that does not run is left to start and never watched; one that runs is watched and
// told seen or not; each named by its installation folder, in the order chosen.
TEST_F(ExpertWatchTest, TerminalsLeftAreToStartOrWatched) {
  const Terminal stopped = ClassicTerminal(temp / L"MT4 C");
  temp.MakeFolder(stopped.LibrariesFolder().substr(temp.Path().size() + 1));
  std::size_t begun = 0;
  ExpertWatch watch;
  watch.limit = 600;
  watch.poll = 100;
  watch.begins = [&begun] { ++begun; };
  const std::vector<TerminalLeft> left = WatchTerminalsLeft(
      {{Side::Provider, stopped.installationFolder}, {Side::Processor, processor.installationFolder},
       {Side::Provider, provider.installationFolder}},
      watch);
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0].folder, stopped.installationFolder);
  EXPECT_EQ(left[0].state, TerminalAfterRun::NotRunning);
  EXPECT_EQ(left[1].state, TerminalAfterRun::ExpertNotSeen);
  EXPECT_EQ(left[1].side, Side::Processor);
  EXPECT_EQ(left[2].state, TerminalAfterRun::ExpertRuns);
  EXPECT_EQ(begun, 1u);

  // Nothing runs: nothing to wait for.
  const std::vector<TerminalLeft> none = WatchTerminalsLeft({{Side::Processor, stopped.installationFolder}}, watch);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].state, TerminalAfterRun::NotRunning);
  EXPECT_EQ(begun, 1u);
}

}  // namespace
}  // namespace installer
