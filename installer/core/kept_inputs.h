#pragma once
// An update appends the package's block for each expert, but a trader who changed an expert's
// inputs (its lot size, its tries) keeps them: the new block carries the trader's values where the
// package's expert still has the input.

#include <string>
#include <string_view>
#include <vector>

#include "profile_text.h"

namespace installer {

// Whether an installation's new blocks keep the trader's inputs of the old ones or are the presets.
enum class InputsChoice { Keep, Preset };

struct KeptInput {
  std::string name;
  std::string value;  // as the trader's block had it, bytes of the profile's code page

  bool operator==(const KeptInput& other) const { return name == other.name && value == other.value; }
};

struct BlockWithKeptInputs {
  Lines lines;
  // The trader's values that differ from the preset's, in the preset's order: the flags, named
  // "flags", then the inputs.
  std::vector<KeptInput> kept;
};

// The queue folder, which must name this processor's, and the package's notice: written anew
// whatever a trader had in them.
bool IsAlwaysWrittenAnew(std::string_view expertName, std::string_view inputName);

// `preset` is the package's block (ProviderExpertBlock, ProcessorExpertBlock); `oldBlock` the lines
// of the trader's block for that expert, from its "<expert>" line to its "</expert>" line, as read
// from a profile. The result is the preset, line for line and in its order, except that
// - every input of the preset's "<inputs>" section that the old block also has takes the old value,
//   but the queue folder and the notice (IsAlwaysWrittenAnew), which stay the preset's;
// - its "flags=" line is the old block's, when that holds a number (the expert's permission boxes).
// Inputs the preset lacks are dropped. An old block that is no complete block of the preset's
// expert (TopLevelExperts: its own name line, exact) gives the preset itself: a trader's own
// expert and its inputs are never read.
//
// Old lines are taken trimmed, as the terminal writes them: "<name>=<value>", the name up to the
// first "=" and compared exactly, the value the rest, "=" and all. A line without "=" names no
// input. Of a name given twice the first line counts, as the block's first name line names it.
BlockWithKeptInputs WithTradersInputs(const Lines& oldBlock, const Lines& preset);

}  // namespace installer
