/*
 * Checks how the state of each terminal after an installation becomes text. ShortenedInTheMiddle
 * is tested alone first, since the page test relies on it; then come WhatIsLeftLines, which keeps
 * folders whole, and WhatIsLeftOnThePage, which shortens them. Most expected log lines are built
 * with the messages functions, which checks the choice of sentence, while literal texts pin some
 * of the wording.
 */
#include "core/what_is_left.h"

#include <gtest/gtest.h>

#include "core/messages.h"

namespace installer {
namespace {

TEST(WhatIsLeft, ShortenedInTheMiddleKeepsBothEndsWithinTheRoom) {
  const std::wstring folder = L"C:\\Program Files (x86)\\A Broker Trading Terminal With A Long Name\\terminal";
  // Room 23 leaves 20 characters beside the dots, 10 for each end. Room 24 leaves 21, and the odd
  // one goes to the tail, hence "me" instead of "e". Room 4 leaves one, again for the tail. From 3
  // down there are only as many dots as fit.
  const struct {
    std::size_t room;
    const wchar_t* shortened;
  } cases[] = {
      {folder.size(), folder.c_str()},
      {folder.size() + 5, folder.c_str()},
      {23, L"C:\\Program...e\\terminal"},
      {24, L"C:\\Program...me\\terminal"},
      {4, L"...l"},
      {3, L"..."},
      {2, L".."},
      {0, L""},
  };
  for (const auto& c : cases) {
    const std::wstring shortened = ShortenedInTheMiddle(folder, c.room);
    EXPECT_EQ(shortened, c.shortened) << c.room;
    EXPECT_LE(shortened.size(), c.room) << c.room;
  }
}

TEST(WhatIsLeft, ShortenedInTheMiddleNeverSplitsASurrogatePair) {
  // U+20000 twice: each is a pair, and the plain cut points fall inside one.
  const std::wstring folder = L"\xD840\xDC00\xD840\xDC00\\abcdefgh\\\xD840\xDC00\xD840\xDC00";
  // Room 4 is the smallest that keeps a character beside the dots; at folder.size() the text would
  // come back uncut.
  for (std::size_t room = 4; room < folder.size(); ++room) {
    const std::wstring shortened = ShortenedInTheMiddle(folder, room);
    // The length is only bounded from above, because a halved pair is dropped whole. At room 5 the
    // head of 1 and the tail of 1 each hold half a pair, so just "..." is left.
    EXPECT_LE(shortened.size(), room);
    for (std::size_t i = 0; i < shortened.size(); ++i) {
      const bool high = shortened[i] >= 0xD800 && shortened[i] <= 0xDBFF;
      const bool low = shortened[i] >= 0xDC00 && shortened[i] <= 0xDFFF;
      // Both directions are needed: a cut head could end in a lone high half, and a cut tail could
      // begin with a lone low half. The bounds test comes first so that the neighbour is read only
      // where there is one.
      if (high) EXPECT_TRUE(i + 1 < shortened.size() && shortened[i + 1] >= 0xDC00 && shortened[i + 1] <= 0xDFFF) << room;
      if (low) EXPECT_TRUE(i > 0 && shortened[i - 1] >= 0xD800 && shortened[i - 1] <= 0xDBFF) << room;
    }
  }
}

// Which whole sentence each terminal gets in the log, for each expert, its folder whole.
TEST(WhatIsLeft, EachTerminalGetsTheSentenceOfItsState) {
  const std::wstring longFolder = L"D:\\Terminals\\" + std::wstring(60, L'x') + L"\\Provider";
  const std::wstring shortFolder = L"D:\\Processor";
  // Sides, states and folder lengths are mixed, so that a line built from the wrong entry or out
  // of order shows.
  const std::vector<TerminalLeft> terminals{{Side::Provider, longFolder, TerminalAfterRun::NotRunning},
                                            {Side::Processor, shortFolder, TerminalAfterRun::ExpertRuns},
                                            {Side::Processor, longFolder, TerminalAfterRun::ExpertNotSeen},
                                            {Side::Provider, shortFolder, TerminalAfterRun::ExpertNotSeen}};
  EXPECT_EQ(WhatIsLeftLines(terminals),
            (std::vector<std::wstring>{messages::StartTerminalForExpert(L"Vantrel", longFolder),
                                       messages::ExpertRuns(L"Quorbin", shortFolder),
                                       messages::ExpertNotSeenYet(L"Quorbin", longFolder),
                                       messages::ExpertNotSeenYet(L"Vantrel", shortFolder)}));
  // The lines above are compared with what the same functions return, so one sentence is spelled
  // out here.
  EXPECT_EQ(messages::StartTerminalForExpert(L"Quorbin", shortFolder),
            L"Start the Meta Trader 4 terminal in \"D:\\Processor\", switch on AutoTrading and allow DLL imports for Quorbin");
  EXPECT_TRUE(WhatIsLeftLines({}).empty());
}

// The page: short lines with folders shortened, and what to check once, last, only when some
// expert was not seen.
TEST(WhatIsLeft, ThePageSaysShortLinesAndTheChecksOnce) {
  const std::wstring longFolder = L"D:\\Terminals\\" + std::wstring(60, L'x') + L"\\Provider";
  const std::wstring shortened = L"D:\\Terminals\\...xxxxx\\Provider";
  // Room 30 leaves 27: 13 for the head, "D:\Terminals\", and 14 for the tail, five x and
  // "\Provider". It is asserted first because the rows below are built on this text.
  ASSERT_EQ(ShortenedInTheMiddle(longFolder, 30), shortened);
  const std::wstring checks = messages::ExpertsNotSeenChecks();
  // The checks are absent when each expert runs or its terminal was not started, come once for two
  // experts not seen, and stay last. No terminals give no lines.
  const struct {
    std::vector<TerminalLeft> terminals;
    std::vector<std::wstring> lines;
  } cases[] = {
      {{{Side::Provider, longFolder, TerminalAfterRun::NotRunning},
        {Side::Processor, L"D:\\P", TerminalAfterRun::ExpertRuns}},
       {L"Start the terminal in \"" + shortened + L"\", switch on AutoTrading and allow DLL imports",
        L"Quorbin runs in \"D:\\P\""}},
      {{{Side::Provider, longFolder, TerminalAfterRun::ExpertNotSeen},
        {Side::Processor, L"D:\\P", TerminalAfterRun::ExpertNotSeen}},
       {L"Vantrel not seen yet in \"" + shortened + L"\"", L"Quorbin not seen yet in \"D:\\P\"", checks}},
      {{{Side::Processor, L"D:\\P", TerminalAfterRun::ExpertRuns},
        {Side::Provider, L"D:\\V", TerminalAfterRun::ExpertNotSeen}},
       {L"Quorbin runs in \"D:\\P\"", L"Vantrel not seen yet in \"D:\\V\"", checks}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(WhatIsLeftOnThePage(c.terminals, 30), c.lines);
  // The rows hold `checks` itself, so only this comparison pins its wording.
  EXPECT_EQ(checks,
            L"Where an expert is not seen yet, check that AutoTrading is on, that \"Allow DLL imports\" is checked in "
            L"Tools \u2192 Options \u2192 Expert Advisors and in the expert's own properties, and the last lines of the "
            L"Experts tab");
}

}  // namespace
}  // namespace installer
