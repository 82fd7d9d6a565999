#pragma once
// What a chart profile says about the expert its chart runs.

#include <optional>
#include <string>

#include "profile_text.h"

namespace installer {

// A chart runs the expert of its top-level expert block (TopLevelExperts). The name of the first
// such block that names an expert other than ours (compared exactly), as written.
std::optional<std::string> OtherExpertName(const Lines& lines);

// True exactly when InsertBeforeLastChartEnd would insert a block.
bool CanTakeBlock(const Lines& lines);

}  // namespace installer
