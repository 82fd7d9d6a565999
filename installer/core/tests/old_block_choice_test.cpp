/*
 * Checks which old block BlockToKeepInputsOf picks from a list of places. The chosen chart of the
 * opened profile comes first, then the opened profile's earliest found block, then the earliest
 * found in other profiles. Rows give the places out of order, so list position alone can't produce
 * the right answers.
 */
#include "core/old_block_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace installer {
namespace {

constexpr bool kOpened = true;
constexpr bool kOther = false;
constexpr bool kChosen = true;
constexpr bool kNotChosen = false;

// chosen is a position in places, not the number stored in a place. With the opened profile's
// numbers 5 and 3, the lower number wins and the expected result is its position, 1. No value
// means that there was nothing to choose from.
struct ChoiceCase {
  const char* label;
  std::vector<OldBlockPlace> places;
  std::optional<std::size_t> chosen;
};

// The chosen flag counts only together with the opened one. Among places of other profiles it
// changes nothing: 4, 7 and 9 give position 0 although 7 is flagged. When flags and numbers are
// all equal, the earlier position wins, which keeps the result definite.
const ChoiceCase kChoiceCases[] = {
    {"no old block", {}, std::nullopt},
    {"one", {{kOther, kNotChosen, 0}}, 0},
    {"the chosen chart of the opened profile, found last",
     {{kOpened, kNotChosen, 0}, {kOther, kNotChosen, 1}, {kOpened, kChosen, 2}},
     2},
    {"the opened profile before others found earlier", {{kOther, kNotChosen, 0}, {kOpened, kNotChosen, 1}}, 1},
    {"the opened profile's first found", {{kOpened, kNotChosen, 5}, {kOpened, kNotChosen, 3}}, 1},
    {"the chosen chart's name in another profile is no chosen chart",
     {{kOther, kChosen, 0}, {kOpened, kNotChosen, 1}},
     1},
    {"the other profiles' first found, a chosen name or not",
     {{kOther, kNotChosen, 4}, {kOther, kChosen, 7}, {kOther, kNotChosen, 9}},
     0},
    {"equal places: the earlier index", {{kOpened, kNotChosen, 2}, {kOpened, kNotChosen, 2}}, 0},
};

TEST(BlockToKeepInputsOf, TheBlockTheTraderLastSawRunningWins) {
  for (const ChoiceCase& c : kChoiceCases) EXPECT_EQ(BlockToKeepInputsOf(c.places), c.chosen) << c.label;
}

}  // namespace
}  // namespace installer
