#include "kept_inputs.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "expert_block.h"
#include "top_level_experts.h"

namespace installer {

namespace {

constexpr std::string_view kFlagsName = "flags";
constexpr std::string_view kFlagsKey = "flags=";

// Both views point into the line they were read from, so they hold only while that line is
// unchanged.
struct Assignment {
  std::string_view name;
  std::string_view value;
};

// "<name>=<value>" of a trimmed input line; nothing without a name.
std::optional<Assignment> AssignmentOf(std::string_view line) {
  const std::string_view trimmed = TrimLine(line);
  const std::size_t equals = trimmed.find('=');
  // "=5" has no name and gives nothing, while "Name=" passes with an empty value.
  if (equals == std::string_view::npos || equals == 0) return std::nullopt;
  return Assignment{trimmed.substr(0, equals), trimmed.substr(equals + 1)};
}

// What a block of ours says, read once: its flags and its input lines in file order.
struct TradersBlock {
  std::optional<std::string_view> flags;
  std::vector<Assignment> inputs;

  std::optional<std::string_view> ValueOf(std::string_view name) const {
    for (const Assignment& input : inputs) {
      if (input.name == name) return input.value;
    }
    return std::nullopt;
  }
};

// The terminal writes the flags as a number; other text there was typed in, and the package's
// flags are safer than a guess at what the terminal would make of it.
bool IsFlagsNumber(std::string_view value) {
  std::uint32_t number = 0;
  // Reading into 32 unsigned bits refuses a minus sign and 4294967296, which overflows; the end
  // check refuses "12a", where reading stops at the letter.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  return !value.empty() && error == std::errc() && end == value.data() + value.size();
}

TradersBlock ReadBlock(const Lines& lines, const BlockRange& block) {
  TradersBlock read;
  bool inInputs = false;
  for (std::size_t i = block.first + 1; i < block.last; ++i) {
    const std::string_view line = lines[i];
    if (IsMarkerLine(line, "<inputs>")) {
      inInputs = true;
    } else if (IsMarkerLine(line, "</inputs>")) {
      inInputs = false;
    } else if (inInputs) {
      if (const std::optional<Assignment> input = AssignmentOf(line)) read.inputs.push_back(*input);
    } else if (!read.flags) {
      // Reached only outside the inputs, so an input named "flags" is not taken for the block's
      // own line. The first match stays, even when its value is empty.
      const std::string_view trimmed = TrimLine(line);
      if (trimmed.substr(0, kFlagsKey.size()) == kFlagsKey) read.flags = TrimLine(trimmed.substr(kFlagsKey.size()));
    }
  }
  return read;
}

// The old block's own reading when it is one complete block of `expertName`.
std::optional<TradersBlock> ReadOwnBlock(const Lines& oldBlock, std::string_view expertName) {
  const std::vector<TopLevelExpert> experts = TopLevelExperts(oldBlock);
  if (experts.size() != 1 || experts[0].name != expertName) return std::nullopt;
  return ReadBlock(oldBlock, experts[0].block);
}

}  // namespace

bool IsAlwaysWrittenAnew(std::string_view expertName, std::string_view inputName) {
  if (inputName == kCopyrightInput) return true;
  if (expertName == kProviderExpertName) return inputName == kProviderQueueFolderInput;
  if (expertName == kProcessorExpertName) return inputName == kProcessorQueueFolderInput;
  return false;
}

BlockWithKeptInputs WithTradersInputs(const Lines& oldBlock, const Lines& preset) {
  BlockWithKeptInputs result{preset, {}};
  const std::vector<TopLevelExpert> presetExperts = TopLevelExperts(preset);
  if (presetExperts.size() != 1) return result;
  const std::string_view expertName = presetExperts[0].name;
  const std::optional<TradersBlock> traders = ReadOwnBlock(oldBlock, expertName);
  if (!traders) return result;

  bool inInputs = false;
  bool flagsDone = false;
  for (std::string& line : result.lines) {
    if (IsMarkerLine(line, "<inputs>")) {
      inInputs = true;
    } else if (IsMarkerLine(line, "</inputs>")) {
      inInputs = false;
    } else if (inInputs) {
      const std::optional<Assignment> input = AssignmentOf(line);
      if (!input || IsAlwaysWrittenAnew(expertName, input->name)) continue;
      const std::optional<std::string_view> value = traders->ValueOf(input->name);
      if (!value || *value == input->value) continue;
      KeptInput kept{std::string(input->name), std::string(*value)};
      line = kept.name + "=" + kept.value;
      result.kept.push_back(std::move(kept));
    } else if (!flagsDone && line.compare(0, kFlagsKey.size(), kFlagsKey) == 0) {
      flagsDone = true;
      if (!traders->flags || !IsFlagsNumber(*traders->flags)) continue;
      const std::string_view presetFlags = std::string_view(line).substr(kFlagsKey.size());
      if (*traders->flags == presetFlags) continue;
      KeptInput kept{std::string(kFlagsName), std::string(*traders->flags)};
      line = std::string(kFlagsKey) + kept.value;
      result.kept.push_back(std::move(kept));
    }
  }
  return result;
}

}  // namespace installer
