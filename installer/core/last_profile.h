#pragma once
// Which profile a terminal opens at start: the one named by the first line of
// <profiles folder>\lastprofile.ini.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text_encoding.h"

namespace installer {

// A folder name is at most 255 UTF-16 units: 768 bytes in UTF-8 with its mark, less in the other
// encodings. Only the first line counts, so only the file's start is read: 4 KiB leave room for
// blanks around the longest name, however long the file is.
inline constexpr std::size_t kLastProfileReadBytes = 4096;
inline constexpr std::size_t kMaxProfileNameUnits = 255;

// The name that the first line of the file's start names (ProfileNameFromText), in any encoding of
// SplitEncoding; 8-bit text that is not UTF-8 goes through `fromAnsi`. A first line that runs past
// the bytes read counts as far as they hold it.
std::optional<std::u16string> LastProfileName(std::string_view fileStart, const AnsiDecoder& fromAnsi);

// The first line (up to CR or LF), blanks (codes 0 to 32) trimmed from both ends. Nothing unless
// it is one folder name inside the profiles folder: not empty, at most 255 units, no character
// Windows forbids in names (codes below 32 and \ / : * ? " < > |), and no trailing period, since
// Windows drops those and "x." would name "x" and "..." the profiles folder itself.
std::optional<std::u16string> ProfileNameFromText(std::u16string_view text);

}  // namespace installer
