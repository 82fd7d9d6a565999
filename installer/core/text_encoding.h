#pragma once
// Small text files that terminals and editors write: UTF-16 or UTF-8 after a byte-order mark,
// UTF-16LE or UTF-8 without one, or 8-bit text in the system's code page.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace installer {

// EightBit: no mark and no UTF-16 zeros; UTF-8 when the bytes read as UTF-8 (IsUtf8Text), text of
// the ANSI code page otherwise.
enum class TextEncoding { Utf16LE, Utf16BE, Utf8, EightBit };

struct EncodedText {
  TextEncoding encoding;
  std::string_view body;  // the bytes after the byte-order mark
};

// The encoding told by the byte-order mark; without one, UTF-16LE when the first zero byte sits at
// an odd offset with a nonzero byte after it (a Latin letter in UTF-16LE is its code and a zero,
// while zeros padding 8-bit text come in runs), EightBit otherwise. Nothing for an empty file or
// one of more than maxBytes.
std::optional<EncodedText> SplitEncoding(std::string_view bytes, std::size_t maxBytes);

// The body up to its first CR or LF, in the units of its encoding; for UTF-16 a trailing odd byte
// is left out, so that a first line cut short still decodes.
EncodedText FirstLine(const EncodedText& text);

// Valid UTF-8 holding at least one byte above 127: what an editor saved as UTF-8 without a mark.
bool IsUtf8Text(std::string_view bytes);

// 8-bit text of the system's code page as UTF-16; nothing when it is not valid there.
using AnsiDecoder = std::function<std::optional<std::u16string>(std::string_view)>;

// The text as UTF-16 code units: UTF-16 as it stands (not an odd number of bytes), UTF-8 checked
// strictly (no overlong forms, no surrogates), EightBit as UTF-8 when IsUtf8Text, else through
// `fromAnsi`. Nothing when the bytes are not valid in their encoding.
std::optional<std::u16string> DecodeText(const EncodedText& text, const AnsiDecoder& fromAnsi);

}  // namespace installer
