#pragma once
// The one reading of a chart profile's expert blocks, shared by the chart check and the removal
// so that the two cannot disagree about which block runs which expert.

#include <string_view>
#include <vector>

#include "expert_block.h"
#include "profile_text.h"

namespace installer {

struct TopLevelExpert {
  BlockRange block;
  std::string_view name;  // into the lines; empty when the block names no expert
  // The value of its first name line with the key in any letter case: what a hand edit may have
  // made the terminal run.
  std::string_view writtenName;
};

// The complete top-level "<expert>" ... "</expert>" blocks, in file order. The "<expert>"
// sub-blocks of "<indicator>" sections name indicators' programs and are skipped; a block without
// a "</expert>" before the next "<expert>", "</chart>" or the end is no block. Markers are
// trimmed and case-blind. A block's name is the value of its first trimmed line that starts with
// "name=", key compared exactly, outside its "<inputs>" ... "</inputs>" lines.
std::vector<TopLevelExpert> TopLevelExperts(const Lines& lines);

}  // namespace installer
