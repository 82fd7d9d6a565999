#pragma once
// The text of a data folder's origin.txt, which names the installation folder of its terminal.
// Terminals write it as UTF-16LE with a byte-order mark; the other encodings of SplitEncoding are
// accepted too.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "text_encoding.h"

namespace installer {

// A path is at most 32767 UTF-16 units; anything longer than that and a mark is not a path.
inline constexpr std::size_t kMaxOriginBytes = 2 + 2 * 32767;

// SplitEncoding with the limit of an origin; nothing for UTF-16 with an odd number of bytes.
std::optional<EncodedText> SplitOriginBytes(std::string_view bytes);

// The folder the text names: blanks (codes 0 to 32) trimmed from both ends, then one trailing
// backslash dropped. Nothing when no name is left or a line break or NUL lies inside it.
std::optional<std::u16string> FolderNameFromText(std::u16string_view text);

}  // namespace installer
