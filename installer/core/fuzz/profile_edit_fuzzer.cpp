// Reads a profile, removes an expert block, appends one and writes it back, checking that edits
// touch nothing but the block's own lines; and appends, for each block of ours, the package's
// block with that block's inputs kept, checking that only the trader's values change in it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/expert_block.h"
#include "core/kept_inputs.h"
#include "core/profile_text.h"
#include "core/top_level_experts.h"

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

// The preset, line for line, but for its flags and the values of inputs it has: each changed
// value reported, the flags among them, none of the always-new ones; and a second update keeps the same.
void CheckKeptInputs(const Lines& original, const installer::TopLevelExpert& expert) {
  const bool provider = expert.name == installer::kProviderExpertName;
  const Lines preset = provider ? installer::ProviderExpertBlock("C:\\Q") : installer::ProcessorExpertBlock("C:\\Q");
  const Lines old(original.begin() + static_cast<std::ptrdiff_t>(expert.block.first),
                  original.begin() + static_cast<std::ptrdiff_t>(expert.block.last) + 1);
  const installer::BlockWithKeptInputs result = installer::WithTradersInputs(old, preset);
  Require(result.lines.size() == preset.size());
  std::size_t reported = 0;
  for (std::size_t i = 0; i < preset.size(); ++i) {
    const std::string& line = result.lines[i];
    if (line == preset[i]) continue;
    const std::size_t equals = preset[i].find('=');
    Require(equals != std::string::npos && line.compare(0, equals + 1, preset[i], 0, equals + 1) == 0);
    const std::string name = preset[i].substr(0, equals);
    Require(!installer::IsAlwaysWrittenAnew(expert.name, name));
    Require(reported < result.kept.size());
    Require(result.kept[reported].name == name && name + "=" + result.kept[reported].value == line);
    ++reported;
  }
  Require(reported == result.kept.size());
  const std::vector<installer::TopLevelExpert> written = installer::TopLevelExperts(result.lines);
  Require(written.size() == 1 && written[0].name == expert.name);
  const installer::BlockWithKeptInputs again =
      installer::WithTradersInputs(installer::SplitLines(installer::JoinLines(result.lines)), preset);
  Require(again.lines == result.lines && again.kept == result.kept);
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
  for (const installer::TopLevelExpert& expert : installer::TopLevelExperts(lines)) {
    if (expert.name == installer::kProviderExpertName || expert.name == installer::kProcessorExpertName) {
      CheckKeptInputs(lines, expert);
    }
  }
  CheckAppendThenRemove(lines, lines.empty() ? std::string_view("C:\\") : std::string_view(lines.front()));
  return 0;
}
