/*
 * Checks the line handling for profile text: splitting bytes into lines, joining lines again,
 * trimming a line, and comparing or searching without regard to ASCII case. The split rows drive
 * two tests, one for splitting and one for joining and splitting again. All of it works on bytes,
 * so marks and 8-bit letters must come through unchanged.
 */
#include "core/profile_text.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

struct SplitCase {
  const char* name;
  std::string bytes;
  Lines lines;
};

// CR LF is one line end but LF CR is two, so the latter leaves an empty line between. In "CrCrLf"
// the first CR stands alone and the second pairs with LF. A final line end closes the last line
// without starting another, so "a\r\nb" and "a\r\nb\r\n" give the same lines.
const SplitCase kSplitCases[] = {
    {"Empty", "", {}},
    {"CrLf", "a\r\nb\r\n", {"a", "b"}},
    {"LoneCr", "a\rb\r", {"a", "b"}},
    {"LoneLf", "a\nb\n", {"a", "b"}},
    {"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
    {"MixedEnds", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
    {"OnlyLineEnd", "\r\n", {""}},
    {"EmptyLines", "\r\n\r\n\n", {"", "", ""}},
    {"CrCrLf", "a\r\r\nb", {"a", "", "b"}},
    {"BytesKept", "\xEF\xBB\xBFx \t\x80\r\n", {"\xEF\xBB\xBFx \t\x80"}},
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAtEveryLineEnd) { EXPECT_EQ(SplitLines(GetParam().bytes), GetParam().lines); }

// The round trip starts from the lines, not the bytes. Joining turns every line end into CR LF and
// adds a missing final one, so "a\rb\r" would come back as "a\r\nb\r\n".
TEST_P(SplitLinesTest, JoinWritesCrLfAfterEveryLine) {
  std::string expected;
  for (const std::string& line : GetParam().lines) expected += line + "\r\n";
  EXPECT_EQ(JoinLines(GetParam().lines), expected);
  EXPECT_EQ(SplitLines(JoinLines(GetParam().lines)), GetParam().lines);
}

// The row's name becomes part of the test's name unchanged, so it must be unique and hold no
// blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Profiles, SplitLinesTest, testing::ValuesIn(kSplitCases),
                         [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

TEST(JoinLines, EmptyListGivesEmptyText) { EXPECT_EQ(JoinLines({}), ""); }

// Codes up to 32 are dropped, compared as unsigned: 0xA0 as a signed char would be negative and be
// trimmed too. The blank inside "<a b>" stays.
TEST(TrimLine, DropsControlCharactersAndBlanksAtBothEndsOnly) {
  const struct {
    std::string line;
    std::string trimmed;
  } cases[] = {
      {"  <expert>\t", "<expert>"},
      {std::string("\0\x1F <a b>\x01 ", 9), "<a b>"},
      {" \t \r", ""},
      {"\x7F" "x", "\x7F" "x"},   // DEL is above 32
      {"\xA0x\xA0", "\xA0x\xA0"},  // so are 8-bit blanks
  };
  for (const auto& c : cases) EXPECT_EQ(TrimLine(c.line), c.trimmed) << c.line;
}

// Upper and lower case differ by 32, and so do '@' and '`', and 0xC4 and 0xE4. A range wider than
// A to Z would make these pairs equal.
TEST(CaseBlindComparison, LowersOnlyAToZ) {
  const struct {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"</CHART>", "</chart>", true},
      {"<Expert>", "<expert>", true},
      {"abc", "abcd", false},
      {"\xC4", "\xE4", false},  // 8-bit letters compare as they are
      {"[", "{", false},        // '[' is 'A' - 1 + 27, not a letter
      {"@", "`", false},
  };
  for (const auto& c : cases) EXPECT_EQ(EqualsIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
}

TEST(CaseBlindSearch, FindsFirstOccurrence) {
  // The offset is that of the upper-case match at 3, not of the later one that matches exactly.
  EXPECT_EQ(FindIgnoringCase("xx SYMBOL=a symbol=b", "symbol="), 3u);
  EXPECT_EQ(FindIgnoringCase("symbo", "symbol="), std::string::npos);
  EXPECT_EQ(FindIgnoringCase("s\xD9mbol=", "s\xF9mbol="), std::string::npos);
  EXPECT_EQ(FindIgnoringCase("", "symbol="), std::string::npos);
}

}  // namespace
}  // namespace installer
