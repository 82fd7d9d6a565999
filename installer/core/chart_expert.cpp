#include "chart_expert.h"

#include "expert_block.h"
#include "top_level_experts.h"

namespace installer {

std::optional<std::string> OtherExpertName(const Lines& lines) {
  for (const TopLevelExpert& expert : TopLevelExperts(lines)) {
    const bool ours = expert.name == kProviderExpertName || expert.name == kProcessorExpertName;
    // Not ours, so never removed: a block beside it would make a second expert on the chart.
    if (!ours && !expert.writtenName.empty()) return std::string(expert.writtenName);
  }
  return std::nullopt;
}

bool CanTakeBlock(const Lines& lines) { return LastChartEnd(lines).has_value(); }

}  // namespace installer
