#pragma once
// Finding, removing and appending the experts' blocks in a chart profile's lines.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "profile_text.h"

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

// The first top-level expert block (TopLevelExperts) named `expertName`, compared exactly.
std::optional<BlockRange> FindExpertBlock(const Lines& lines, std::string_view expertName);

// Removes that block, and the empty line right before it: an append puts one there, so an append
// and a removal give back the lines as they were. False when there is none (the lines are then
// unchanged).
bool RemoveExpertBlock(Lines& lines, std::string_view expertName);

// Index of the last "</chart>" line; nothing when there is none, when it is the first line, which
// closes no chart that a block could join, or when it ends an "<indicator>" section left open.
std::optional<std::size_t> LastChartEnd(const Lines& lines);

// Inserts an empty line and `block` before the last "</chart>" line.
// False, lines unchanged, when LastChartEnd finds none.
bool InsertBeforeLastChartEnd(Lines& lines, const Lines& block);

// The input that names the processor's queue folder in each expert's block; the package's notice
// is its "Copyright" input.
inline constexpr const char* kProviderQueueFolderInput = "DestinationDir";
inline constexpr const char* kProcessorQueueFolderInput = "SourceDir";
inline constexpr const char* kCopyrightInput = "Copyright";

// Both blocks point their experts at the processor terminal's queue folder, given as it is
// written into a profile: 8-bit text in the code page the terminal reads profiles in.
Lines ProviderExpertBlock(std::string_view queueFolder);
Lines ProcessorExpertBlock(std::string_view queueFolder);

}  // namespace installer
