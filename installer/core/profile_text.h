#pragma once
// Text rules of chart profiles: 8-bit bytes, no character-set conversion.

#include <string>
#include <string_view>
#include <vector>

namespace installer {

using Lines = std::vector<std::string>;

// Lines end at CR LF, lone CR and lone LF (LF CR is two ends). A final line end adds no empty line.
Lines SplitLines(std::string_view bytes);

// Every line followed by CR LF, the last one included.
std::string JoinLines(const Lines& lines);

// Drops every character with a code from 0 to 32 at both ends.
std::string_view TrimLine(std::string_view line);

// Lowers only A to Z; every other byte compares as it is.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Position of `needle` in `text` under the same case rule, or npos.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle);

}  // namespace installer
