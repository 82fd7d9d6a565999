// The wizard's last page: the terminals started again in words, and the wordings it tries, fullest
// first, so that long folders, kept inputs, advice and a warning fit together.

#include "core/done_page_wordings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/messages.h"
#include "core/started_again.h"
#include "core/what_is_left.h"

namespace installer {
namespace {

const std::wstring kLongFolder = L"C:\\Brokers\\" + std::wstring(70, L'x') + L"\\Terminal (signal provider)";
const std::wstring kShortFolder = L"D:\\MT4";

TEST(StartedAgain, EachTerminalGetsTheSentenceOfWhatBecameOfIt) {
  using R = StartAgainResult;
  const std::vector<TerminalStartedAgain> terminals{{kLongFolder, R::Started, L""},
                                                    {kShortFolder, R::StartedAfterWait, L""},
                                                    {kShortFolder, R::StillRuns, L""},
                                                    {kLongFolder, R::NotStarted, L"Access is denied"}};
  EXPECT_EQ(StartedAgainText(terminals),
            messages::TerminalStartedAgain(kLongFolder) + L"\r\n" + messages::TerminalStartedAgainAfterWait(kShortFolder) +
                L"\r\n" + messages::TerminalStillRuns(kShortFolder) + L"\r\n" +
                messages::TerminalNotStartedAgain(kLongFolder, L"Access is denied"));
  EXPECT_EQ(messages::TerminalNotStartedAgain(kShortFolder, L"Access is denied"),
            L"The Meta Trader 4 terminal in \"D:\\MT4\" could not be started again: Access is denied");

  const std::wstring shortened = ShortenedInTheMiddle(kLongFolder, 24);
  ASSERT_EQ(shortened.size(), 24u);
  EXPECT_EQ(StartedAgainText({terminals[0], terminals[3]}, 24),
            messages::TerminalStartedAgain(shortened) + L"\r\n" +
                messages::TerminalNotStartedAgain(shortened, L"Access is denied"));
  EXPECT_EQ(StartedAgainText({}), L"");
  EXPECT_TRUE(RunsAsBefore(terminals[0]) && RunsAsBefore(terminals[1]));
  EXPECT_FALSE(RunsAsBefore(terminals[2]) || RunsAsBefore(terminals[3]));
}

// Everything the page can have at once: both terminals started again from long folders, one of
// them late, many kept inputs, neither expert seen, and the warning.
DonePageFacts Everything() {
  const std::wstring processorFolder = L"C:\\Brokers\\" + std::wstring(70, L'y') + L"\\Terminal (signal processor)";
  DonePageFacts facts;
  facts.startedAgain = {{kLongFolder, StartAgainResult::Started, L""},
                        {processorFolder, StartAgainResult::StartedAfterWait, L""}};
  for (const wchar_t* input : {L"PriceDifferencePips=25", L"ExpirationHours=12", L"NumberOfTries=3", L"LotSize=0.5"}) {
    facts.inputsKept.push_back(std::wstring(L"Quorbin: ") + input + L" kept");
  }
  facts.terminalsLeft = {{Side::Provider, kLongFolder, TerminalAfterRun::ExpertNotSeen},
                         {Side::Processor, processorFolder, TerminalAfterRun::ExpertNotSeen}};
  facts.warning = messages::InstalledWithoutUninstallEntry(L"Can not copy the uninstaller");
  return facts;
}

TEST(DonePageWordings, TheFirstSaysTheTerminalsStartedAgainWholeAndTheRestAsThePageAlwaysHas) {
  const DonePageFacts facts = Everything();
  const std::vector<DonePageTexts> wordings = DonePageWordings(facts);
  ASSERT_FALSE(wordings.empty());
  const DonePageTexts& first = wordings.front();
  EXPECT_EQ(first.startedAgain, StartedAgainText(facts.startedAgain));
  EXPECT_EQ(first.kept.size(), 110u);
  EXPECT_EQ(first.kept.rfind(facts.inputsKept[0] + L"; " + facts.inputsKept[1], 0), 0u);
  EXPECT_EQ(first.kept.substr(first.kept.size() - 3), L"...");
  std::wstring left;
  for (const std::wstring& line : WhatIsLeftOnThePage(facts.terminalsLeft, 40)) left += (left.empty() ? L"" : L"\r\n") + line;
  EXPECT_EQ(first.whatIsLeft, left);
  EXPECT_EQ(first.warning, facts.warning);
}

TEST(DonePageWordings, EachIsNoLongerThanTheOneBeforeAndTheWarningStaysWhole) {
  DonePageFacts waiting = Everything();
  waiting.waiting = messages::WaitingForExperts(60);
  waiting.terminalsLeft.clear();
  for (const DonePageFacts& facts : {Everything(), waiting}) {
    const std::vector<DonePageTexts> wordings = DonePageWordings(facts);
    for (std::size_t i = 1; i < wordings.size(); ++i) {
      EXPECT_LE(wordings[i].startedAgain.size(), wordings[i - 1].startedAgain.size()) << i;
      EXPECT_LE(wordings[i].kept.size(), wordings[i - 1].kept.size()) << i;
      EXPECT_LE(wordings[i].whatIsLeft.size(), wordings[i - 1].whatIsLeft.size()) << i;
    }
    EXPECT_FALSE(wordings.front() == wordings.back());
    for (const DonePageTexts& texts : wordings) EXPECT_EQ(texts.warning, facts.warning);
  }
}

// The shortest: one line of kept inputs, short folders, and of the terminals started again only
// those that do not run as before, the terminals' own lines below naming the others. While the
// watch still runs, nothing below names them, and every one is said.
TEST(DonePageWordings, TheShortestNamesOnlyWhatNothingBelowSays) {
  DonePageFacts facts = Everything();
  facts.startedAgain.push_back({L"E:\\Third", StartAgainResult::NotStarted, L"Access is denied"});
  const DonePageTexts shortest = DonePageWordings(facts).back();
  EXPECT_EQ(shortest.startedAgain, StartedAgainText({facts.startedAgain[2]}, 20));
  EXPECT_LE(shortest.kept.size(), 55u);
  EXPECT_EQ(shortest.kept.substr(shortest.kept.size() - 3), L"...");
  EXPECT_NE(shortest.whatIsLeft.find(L"Vantrel not seen yet in \"" + ShortenedInTheMiddle(kLongFolder, 20) + L"\""),
            std::wstring::npos)
      << std::string(shortest.whatIsLeft.begin(), shortest.whatIsLeft.end());
  EXPECT_NE(shortest.whatIsLeft.find(messages::ExpertsNotSeenChecks()), std::wstring::npos);

  facts.waiting = messages::WaitingForExperts(60);
  const DonePageTexts whileWaiting = DonePageWordings(facts).back();
  EXPECT_EQ(whileWaiting.startedAgain, StartedAgainText(facts.startedAgain, 20));
  EXPECT_EQ(whileWaiting.whatIsLeft, facts.waiting);
}

TEST(DonePageWordings, AnEmptyPageStaysEmpty) {
  for (const DonePageTexts& texts : DonePageWordings({})) EXPECT_EQ(texts, DonePageTexts{});
}

}  // namespace
}  // namespace installer
