#pragma once
// Small text files that terminals write: UTF-16LE or UTF-8 after a byte-order mark, or 8-bit text
// in the system's code page without one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

enum class TextEncoding { Utf16LE, Utf8, Ansi };

struct EncodedText {
  TextEncoding encoding;
  std::string_view body;  // the bytes after the byte-order mark
};

// The encoding told by the byte-order mark (none: the system's 8-bit code page). Nothing for an
// empty file, one of more than maxBytes, or UTF-16 with an odd number of bytes.
std::optional<EncodedText> SplitByteOrderMark(std::string_view bytes, std::size_t maxBytes);

// UTF-16LE bytes as code units.
std::u16string Utf16LEUnits(std::string_view body);

}  // namespace installer
