#pragma once
// Which profile a terminal opens at start: the one named by the first line of
// <profiles folder>\lastprofile.ini.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// A folder name is at most 255 UTF-16 units: 768 bytes in UTF-8 with its mark, less in the other
// encodings. 4 KiB leaves room for blanks and further lines; a larger file is not a profile name.
inline constexpr std::size_t kMaxLastProfileBytes = 4096;
inline constexpr std::size_t kMaxProfileNameUnits = 255;

// The first line (up to CR or LF), blanks (codes 0 to 32) trimmed from both ends. Nothing unless
// it is one folder name inside the profiles folder: not empty, at most 255 units, no character
// Windows forbids in names (codes below 32 and \ / : * ? " < > |), and no trailing period, since
// Windows drops those and "x." would name "x" and "..." the profiles folder itself.
std::optional<std::u16string> ProfileNameFromText(std::u16string_view text);

}  // namespace installer
