#pragma once
// Which of an expert's old blocks in a terminal lends its inputs to the block a run appends: the
// one the trader last saw running there.

#include <cstddef>
#include <optional>
#include <vector>

namespace installer {

struct OldBlockPlace {
  bool inOpenedProfile = false;  // a chart of the profile the terminal opens at start
  bool onChosenChart = false;    // the chart the run appends the block to
  std::size_t foundOrder = 0;    // the order the run came upon it
};

// The index of the block on the chosen chart of the opened profile; else of the opened profile's
// first found; else of the first found in the other profiles. A chart of another profile that has
// the chosen chart's file name is no chosen chart: the terminal does not run it. Equal places go to
// the earlier index. Nothing for no places.
std::optional<std::size_t> BlockToKeepInputsOf(const std::vector<OldBlockPlace>& places);

}  // namespace installer
