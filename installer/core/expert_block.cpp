/*
 * Edits a chart profile held as a list of lines: it looks up an expert's block, cuts it out, or
 * puts a new one before the end of the last chart, and builds the two blocks to put there.
 * Insertion and removal are a pair, since one adds an empty line above the block and the other
 * takes it away. Each edit shifts the indexes of the lines after it, so a range found earlier must
 * not be reused.
 */
#include "expert_block.h"

#include <iterator>

#include "top_level_experts.h"

namespace installer {

const char* const kCopyrightNotice = "Copyright 2026, Tessaline";

bool IsMarkerLine(std::string_view line, std::string_view marker) {
  return EqualsIgnoringCase(TrimLine(line), marker);
}

std::optional<BlockRange> FindExpertBlock(const Lines& lines, std::string_view expertName) {
  for (const TopLevelExpert& expert : TopLevelExperts(lines)) {
    if (expert.name == expertName) return expert.block;
  }
  return std::nullopt;
}

bool RemoveExpertBlock(Lines& lines, std::string_view expertName) {
  const std::optional<BlockRange> block = FindExpertBlock(lines, expertName);
  if (!block) return false;
  const std::size_t first = block->first > 0 && lines[block->first - 1].empty() ? block->first - 1 : block->first;
  const auto from = lines.begin() + static_cast<std::ptrdiff_t>(first);
  lines.erase(from, from + static_cast<std::ptrdiff_t>(block->last - first + 1));
  return true;
}

std::optional<std::size_t> LastChartEnd(const Lines& lines) {
  std::optional<std::size_t> last;
  bool inIndicator = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Every chart end overwrites the result, with nothing if it is unusable, so an unusable last
    // chart never falls back to an earlier one.
    if (IsMarkerLine(lines[i], "</chart>")) {
      // A block put into an unclosed indicator section would be that indicator's sub-block, which
      // neither the check nor the removal reads as the chart's expert.
      last = i > 0 && !inIndicator ? std::optional<std::size_t>(i) : std::nullopt;
      inIndicator = false;
    } else if (IsMarkerLine(lines[i], "<indicator>")) {
      inIndicator = true;
    } else if (IsMarkerLine(lines[i], "</indicator>")) {
      inIndicator = false;
    }
  }
  return last;
}

bool InsertBeforeLastChartEnd(Lines& lines, const Lines& block) {
  const std::optional<std::size_t> chartEnd = LastChartEnd(lines);
  if (!chartEnd) return false;
  const auto at = lines.begin() + static_cast<std::ptrdiff_t>(*chartEnd);
  // The insertion may move the lines in memory, so the empty line is placed through the returned
  // iterator, which points at the block's first line; "at" is no longer valid.
  const auto blockStart = lines.insert(at, block.begin(), block.end());
  lines.insert(blockStart, std::string());
  return true;
}

Lines ProviderExpertBlock(std::string_view queueFolder) {
  return {
      "<expert>",
      "name=Vantrel",
      "flags=339",
      "window_num=0",
      "<inputs>",
      std::string(kProviderQueueFolderInput) + "=" + std::string(queueFolder),
      "LotMultiplier=1.00000000",
      std::string(kCopyrightInput) + "=" + kCopyrightNotice,
      "</inputs>",
      "</expert>",
  };
}

Lines ProcessorExpertBlock(std::string_view queueFolder) {
  return {
      "<expert>",
      "name=Quorbin",
      "flags=343",
      "window_num=0",
      "<inputs>",
      std::string(kProcessorQueueFolderInput) + "=" + std::string(queueFolder),
      "PriceDifferencePips=15",
      "ExpirationHours=1",
      "NumberOfTries=10",
      "LotSize=0.10000000",
      "VariousLot=1",
      std::string(kCopyrightInput) + "=" + kCopyrightNotice,
      "</inputs>",
      "</expert>",
  };
}

}  // namespace installer
