#include "chart_expert.h"

#include <string_view>

#include "expert_block.h"

namespace installer {

std::optional<std::string> OtherExpertName(const Lines& lines) {
  constexpr std::string_view key = "name=";
  bool inIndicator = false;
  bool inBlock = false;
  std::optional<std::string_view> name;
  for (const std::string& line : lines) {
    if (IsMarkerLine(line, "</chart>")) {
      inIndicator = inBlock = false;
    } else if (IsMarkerLine(line, "<indicator>")) {
      inIndicator = true;
    } else if (IsMarkerLine(line, "</indicator>")) {
      inIndicator = false;
    } else if (inIndicator) {
      continue;
    } else if (IsMarkerLine(line, "<expert>")) {
      inBlock = true;
      name.reset();
    } else if (!inBlock) {
      continue;
    } else if (IsMarkerLine(line, "</expert>")) {
      inBlock = false;
      if (name && !name->empty() && *name != kProviderExpertName && *name != kProcessorExpertName) {
        return std::string(*name);
      }
    } else if (!name) {
      // The block's own name comes first; an input called "name" comes later, inside <inputs>.
      const std::string_view trimmed = TrimLine(line);
      if (EqualsIgnoringCase(trimmed.substr(0, key.size()), key)) name = trimmed.substr(key.size());
    }
  }
  return std::nullopt;
}

bool CanTakeBlock(const Lines& lines) { return LastChartEnd(lines).has_value(); }

}  // namespace installer
