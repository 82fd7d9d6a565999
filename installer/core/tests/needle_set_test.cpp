/*
 * Checks that NeedleSet reports a text as containing any of its needles exactly when a plain
 * substring search would. A table covers the edges by hand: text bounds, needles of unequal
 * length, empty input and high bytes. A random test then compares NeedleSet with std::string::find
 * over many small texts. Both build a new set for each check, so no state passes from one case to
 * the next.
 */
#include "core/needle_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace installer {
namespace {

struct NeedleCase {
  const char* name;
  std::vector<std::string> needles;
  std::string text;
  bool found;
};

class NeedleSetTest : public testing::TestWithParam<NeedleCase> {};

TEST_P(NeedleSetTest, FindsWhatAPlainSearchFinds) {
  const NeedleCase& row = GetParam();
  EXPECT_EQ(NeedleSet(row.needles).FoundIn(row.text), row.found);
}

// In "longer needle past the end" the eight-byte needle would start at index 2 and need ten bytes,
// but the text has nine. The search must still find "abc" there instead of giving up on that
// position. An empty needle is found in the text, as std::string::find would do, while an empty
// set finds nothing.
const NeedleCase kCases[] = {
    {"first of two", {"name=Vantrel", "name=Quorbin"}, "<expert>\r\nname=Vantrel\r\n", true},
    {"second of two", {"name=Vantrel", "name=Quorbin"}, "<expert>\r\nname=Quorbin\r\n", true},
    {"neither", {"name=Vantrel", "name=Quorbin"}, "name=Moving Average\r\nname=Vantre\r\nname=Quorbi", false},
    {"at the very start", {"name=Vantrel"}, "name=Vantrel and more", true},
    {"at the very end", {"name=Vantrel"}, "and more name=Vantrel", true},
    {"the text is the needle", {"name=Vantrel"}, "name=Vantrel", true},
    {"text shorter than the needle", {"name=Vantrel"}, "name=", false},
    {"empty text", {"ab"}, "", false},
    {"needles of other lengths", {"name=Vantrel", "xyz"}, "....xyz", true},
    {"longer needle past the end", {"abcdefgh", "abc"}, "zzabcdefg", true},
    {"longer needle only", {"abcdefgh", "qqq"}, "zzabcdefgzz", false},
    {"one-byte needle", {"Q"}, "abcQ", true},
    {"empty needle", {""}, "abc", true},
    {"no needles", {}, "abc", false},
    {"bytes above 127", {"\xC0\xFF"}, "ab\xC0\xFF", true},
    {"overlapping start", {"aab"}, "aaab", true},
};

// GoogleTest takes only letters, digits and underscores in these names, so "one-byte needle"
// becomes one_byte_needle. Row names must stay distinct after the replacement, since duplicate
// test names are refused.
INSTANTIATE_TEST_SUITE_P(Cases, NeedleSetTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<NeedleCase>& info) {
                           std::string name = info.param.name;
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

// Needles over a small alphabet with one seldom byte, in texts mostly of a byte in no needle, meet
// every near miss, anchors at every place in a needle, one to three distinct anchors, words holding
// one anchor alone, and needles across word boundaries.
TEST(NeedleSet, AgreesWithAPlainSearchOnRandomTexts) {
  // The fixed seed makes the same program run the same rounds each time, so a failure can be
  // repeated.
  std::mt19937 random(20261214);
  // filler is the number of quarters of the text that become '.' on average: 0 gives none, 3 about
  // three in four. Needles are made with 0, so a '.' in the text can never belong to a match.
  const auto text = [&](std::size_t length, unsigned filler) {
    static const char kAlphabet[] = {'a', 'b', 'Q'};
    std::string made;
    for (std::size_t i = 0; i < length; ++i) made += random() % 4 < filler ? '.' : kAlphabet[random() % 3];
    return made;
  };
  for (int round = 0; round < 20000; ++round) {
    std::vector<std::string> needles;
    // The bound is drawn again on each pass. n = 0 always enters and n = 4 never does, so there
    // are one to four needles and needles.front() below always exists. Each is one to six bytes
    // long.
    for (int n = 0; n < 1 + static_cast<int>(random() % 4); ++n) needles.push_back(text(1 + random() % 6, 0));
    // Lengths run from 0 to 59, so empty texts and texts shorter than a needle occur too.
    const std::string haystack = text(random() % 60, random() % 4);
    const bool expected = std::any_of(needles.begin(), needles.end(), [&](const std::string& needle) {
      return haystack.find(needle) != std::string::npos;
    });
    // ASSERT ends the test at the first mismatch, before thousands of further rounds can add their
    // own output.
    ASSERT_EQ(NeedleSet(needles).FoundIn(haystack), expected) << haystack << " / " << needles.front();
  }
}

}  // namespace
}  // namespace installer
