/*
 * Checks three helpers that shape message text: one trims what the system appends, one adds a
 * closing period, and one joins several notes within a length limit. Each test compares exact
 * strings, so every blank, period and dot counts.
 */
#include "core/message_text.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(MessageText, SystemTextLosesTrailingBlanksLineBreaksAndPeriods) {
  EXPECT_EQ(TrimSystemErrorText(L"Access is denied.\r\n"), L"Access is denied");
  // Blanks, line breaks and periods are stripped in whatever order they are mixed, until another
  // character is met. The period after "Odd" stays because text follows it.
  EXPECT_EQ(TrimSystemErrorText(L"Odd. text . .\r\n \t"), L"Odd. text");
  EXPECT_EQ(TrimSystemErrorText(L"...\r\n"), L"");
  EXPECT_EQ(TrimSystemErrorText(L" keep leading"), L" keep leading");
}

// The last character's code decides. '/' is 0x2F, just above '.' at 0x2E, and gets a period; '-'
// at 0x2D and '!' do not. 0xE9 must be compared as unsigned, since as a signed char it would be
// negative and get none. Empty text stays empty.
TEST(MessageText, FinalPeriodOnlyAfterCharactersAboveIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"Cannot open file \"C:\\a.chr\". Access denied", "Cannot open file \"C:\\a.chr\". Access denied."},
      {"", ""},
      {"Done.", "Done."},
      {"Done!", "Done!"},
      {"Done-", "Done-"},
      {"path/", "path/."},
      {"8-bit \xE9", "8-bit \xE9."},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFinalPeriod(c.message), c.shown) << c.message;
}


TEST(MessageText, JoinedWithinCutsWhatDoesNotFitAndSaysMoreFollows) {
  const std::vector<std::wstring> kept = {L"Quorbin: LotSize=0.50000000 kept", L"Quorbin: NumberOfTries=5 kept"};
  const std::wstring joined = L"Quorbin: LotSize=0.50000000 kept; Quorbin: NumberOfTries=5 kept";
  // A limit equal to the joined length cuts nothing.
  EXPECT_EQ(JoinedWithin(kept, L"; ", joined.size()), joined);
  // The dots count toward the limit: 17 characters of text and three dots make 20.
  EXPECT_EQ(JoinedWithin(kept, L"; ", 20), L"Quorbin: LotSize=...");
  EXPECT_EQ(JoinedWithin({}, L"; ", 20), L"");
  // With less room than three dots need, the dots themselves are cut, so the result still never
  // exceeds the limit.
  EXPECT_EQ(JoinedWithin(kept, L"; ", 2), L"..");
}

}  // namespace
}  // namespace installer
