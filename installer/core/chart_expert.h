#pragma once
// What a chart profile says about the expert its chart runs.

#include <optional>
#include <string>

#include "profile_text.h"

namespace installer {

// A chart runs the expert of its top-level "<expert>" ... "</expert>" block; the "<expert>"
// sub-blocks of "<indicator>" sections name indicators' programs and never count. The value of
// the first "name=" line (key case-blind, on the trimmed line) outside "<inputs>" ... "</inputs>"
// of the first complete top-level block that names an expert other than ours (compared exactly),
// as written. A block without a "</expert>" before the next "<expert>", "</chart>" or the end
// does not count.
std::optional<std::string> OtherExpertName(const Lines& lines);

// True exactly when InsertBeforeLastChartEnd would insert a block.
bool CanTakeBlock(const Lines& lines);

}  // namespace installer
