#include "chart_expert.h"

#include "expert_block.h"
#include "top_level_experts.h"

namespace installer {

std::optional<std::string> OtherExpertName(const Lines& lines) {
  for (const TopLevelExpert& expert : TopLevelExperts(lines)) {
    if (!expert.name.empty() && expert.name != kProviderExpertName && expert.name != kProcessorExpertName) {
      return std::string(expert.name);
    }
  }
  return std::nullopt;
}

bool CanTakeBlock(const Lines& lines) { return LastChartEnd(lines).has_value(); }

}  // namespace installer
