#pragma once
// Finding, removing and appending the experts' blocks in a chart profile's lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "profile_text.h"
#include "terminal_layout.h"

namespace installer {

inline constexpr const char* kProviderExpertName = "Vantrel";
inline constexpr const char* kProcessorExpertName = "Quorbin";
extern const char* const kCopyrightNotice;

// Inclusive line indexes of one "<expert>" ... "</expert>" block.
struct BlockRange {
  std::size_t first;
  std::size_t last;
};

// The trimmed line equals the marker ("<expert>"), letters compared case-blind.
bool IsMarkerLine(std::string_view line, std::string_view marker);

// The first complete block whose own "name=<expertName>" line lies inside it.
std::optional<BlockRange> FindExpertBlock(const Lines& lines, std::string_view expertName);

// Removes that block; false when there is none (the lines are then unchanged).
bool RemoveExpertBlock(Lines& lines, std::string_view expertName);

// Index of the last "</chart>" line; nothing when there is none or it is the first line, which
// closes no chart that a block could join.
std::optional<std::size_t> LastChartEnd(const Lines& lines);

// Inserts an empty line and `block` before the last "</chart>" line.
// False, lines unchanged, when LastChartEnd finds none.
bool InsertBeforeLastChartEnd(Lines& lines, const Lines& block);

// The queue folder of the classic processor terminal at processorRoot: processorRoot +
// "\Experts\Files", exactly as chosen, no separator added or removed.
std::string QueueFolder(std::string_view processorRoot);

// Both blocks point their experts at the processor terminal's queue folder.
Lines ProviderExpertBlock(const Terminal& processor);
Lines ProcessorExpertBlock(const Terminal& processor);
// The same for a classic processor root.
Lines ProviderExpertBlock(std::string_view processorRoot);
Lines ProcessorExpertBlock(std::string_view processorRoot);

}  // namespace installer
