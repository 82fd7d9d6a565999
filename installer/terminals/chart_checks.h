#pragma once
// Whether the chart chosen on a side can run our expert: checked before anything is touched.

#include <optional>

#include "core/chart_entry.h"
#include "core/refusal.h"
#include "core/terminal_layout.h"

namespace installer {

// Returns when the side wants no chart, or its chosen chart can take the block. Otherwise throws
// RunRefused, focused on the side's chart list: no chart chosen, a chart that runs another
// expert, or one that has no end of chart. Throws InstallError when the chart's profile cannot
// be read.
void CheckChosenChart(Side side, const Terminal& terminal, bool wanted, const std::optional<ChartChoice>& chart);

}  // namespace installer
