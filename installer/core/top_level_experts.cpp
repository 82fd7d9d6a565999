#include "top_level_experts.h"

#include <optional>

namespace installer {

std::vector<TopLevelExpert> TopLevelExperts(const Lines& lines) {
  // Terminals write the key in lower case, and the removal takes away only blocks written that
  // way: a hand-edited "Name=" line never names our expert. It is kept as the block's written
  // name, so that the check still refuses a chart that such a block may run.
  constexpr std::string_view key = "name=";
  std::vector<TopLevelExpert> experts;
  bool inIndicator = false;
  bool inInputs = false;
  std::optional<std::size_t> first;
  std::optional<std::string_view> name;
  std::optional<std::string_view> writtenName;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (IsMarkerLine(line, "</chart>")) {
      inIndicator = false;
      first.reset();
    } else if (IsMarkerLine(line, "<indicator>")) {
      inIndicator = true;
    } else if (IsMarkerLine(line, "</indicator>")) {
      inIndicator = false;
    } else if (inIndicator) {
      continue;
    } else if (IsMarkerLine(line, "<expert>")) {
      // An unclosed block gives way to the next one rather than merging with it.
      first = i;
      inInputs = false;
      name.reset();
      writtenName.reset();
    } else if (!first) {
      // A name= line outside an expert block names something else and marks nothing.
      continue;
    } else if (IsMarkerLine(line, "</expert>")) {
      experts.push_back({{*first, i}, name.value_or(std::string_view()), writtenName.value_or(std::string_view())});
      first.reset();
    } else if (IsMarkerLine(line, "<inputs>")) {
      inInputs = true;
    } else if (IsMarkerLine(line, "</inputs>")) {
      inInputs = false;
    } else if (!inInputs) {
      // An input called "name" is the expert's own setting, not the block's name.
      const std::string_view trimmed = TrimLine(line);
      const std::string_view start = trimmed.substr(0, key.size());
      if (!name && start == key) name = trimmed.substr(key.size());
      if (!writtenName && EqualsIgnoringCase(start, key)) writtenName = trimmed.substr(key.size());
    }
  }
  return experts;
}

}  // namespace installer
