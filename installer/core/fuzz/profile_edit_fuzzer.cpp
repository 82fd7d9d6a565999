// Reads a profile, removes an expert block, appends one and writes it back, checking that edits
// touch nothing but the block's own lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/expert_block.h"
#include "core/profile_text.h"

namespace {

using installer::Lines;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool SameLines(const Lines& a, std::size_t aFrom, const Lines& b, std::size_t bFrom, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (a[aFrom + i] != b[bFrom + i]) return false;
  }
  return true;
}

void CheckRemoval(std::string_view bytes, const Lines& original, std::string_view expert) {
  Lines edited = original;
  const auto block = installer::FindExpertBlock(original, expert);
  // The file side skips the split of profiles without these bytes.
  if (bytes.find("name=" + std::string(expert)) == std::string_view::npos) Require(!block);
  Require(installer::RemoveExpertBlock(edited, expert) == block.has_value());
  if (!block) {
    Require(edited == original);
    return;
  }
  Require(block->first <= block->last && block->last < original.size());
  // The empty line an append puts before a block goes with it.
  const std::size_t first = block->first > 0 && original[block->first - 1].empty() ? block->first - 1 : block->first;
  const std::size_t removed = block->last - first + 1;
  Require(edited.size() + removed == original.size());
  Require(SameLines(edited, 0, original, 0, first));
  Require(SameLines(edited, first, original, block->last + 1, edited.size() - first));
}

void CheckAppendThenRemove(const Lines& original, std::string_view queueFolder) {
  Lines edited = original;
  const Lines block = installer::ProcessorExpertBlock(queueFolder);
  if (!installer::InsertBeforeLastChartEnd(edited, block)) {
    Require(edited == original);
    return;
  }
  Require(edited.size() == original.size() + block.size() + 1);
  // Written and read back, the appended block is found as one block of its own.
  Require(installer::SplitLines(installer::JoinLines(edited)) == edited);
  if (installer::FindExpertBlock(original, installer::kProcessorExpertName)) return;
  Require(installer::RemoveExpertBlock(edited, installer::kProcessorExpertName));
  // The block leaves with the empty line put before it: the original, line for line.
  Require(edited == original);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Lines lines = installer::SplitLines(bytes);

  // Every byte outside the line ends survives a split; a rewrite is stable.
  std::size_t lineBytes = 0;
  for (const std::string& line : lines) lineBytes += line.size();
  std::size_t otherBytes = 0;
  for (char c : bytes) otherBytes += (c != '\r' && c != '\n');
  Require(lineBytes == otherBytes);
  Require(installer::SplitLines(installer::JoinLines(lines)) == lines);

  CheckRemoval(bytes, lines, installer::kProviderExpertName);
  CheckRemoval(bytes, lines, installer::kProcessorExpertName);
  CheckAppendThenRemove(lines, lines.empty() ? std::string_view("C:\\") : std::string_view(lines.front()));
  return 0;
}
