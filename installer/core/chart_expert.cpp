#include "chart_expert.h"

#include <string_view>

#include "expert_block.h"

namespace installer {

std::optional<std::string> OtherExpertName(const Lines& lines) {
  constexpr std::string_view key = "name=";
  bool inIndicator = false;
  bool inBlock = false;
  bool inInputs = false;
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
      inInputs = false;
      name.reset();
    } else if (!inBlock) {
      continue;
    } else if (IsMarkerLine(line, "</expert>")) {
      inBlock = false;
      if (name && !name->empty() && *name != kProviderExpertName && *name != kProcessorExpertName) {
        return std::string(*name);
      }
    } else if (IsMarkerLine(line, "<inputs>")) {
      inInputs = true;
    } else if (IsMarkerLine(line, "</inputs>")) {
      inInputs = false;
    } else if (!name && !inInputs) {
      // An input called "name" is the expert's own setting, not the block's name.
      const std::string_view trimmed = TrimLine(line);
      if (EqualsIgnoringCase(trimmed.substr(0, key.size()), key)) name = trimmed.substr(key.size());
    }
  }
  return std::nullopt;
}

bool CanTakeBlock(const Lines& lines) { return LastChartEnd(lines).has_value(); }

}  // namespace installer
