/*
 * Finds the encoding of a small text file and turns its bytes into UTF-16 code units.
 * SplitEncoding comes first and yields the encoding with a view of the body; FirstLine can cut
 * that down before DecodeText converts it. The body points into the caller's bytes, which must
 * stay alive until decoding is done. Input that does not fit is answered with nullopt, not with
 * replacement characters.
 */
#include "text_encoding.h"

namespace installer {

namespace {

bool IsUtf16(TextEncoding encoding) { return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE; }

// Needs at + 1 < body.size(), which the callers' loops ensure. The bytes 41 00 give 0x0041 in
// little-endian order and 0x4100 in big-endian. Going through unsigned char keeps a byte above
// 0x7F from being sign-extended over the other half.
char16_t Utf16Unit(std::string_view body, std::size_t at, TextEncoding encoding) {
  const auto first = static_cast<unsigned char>(body[at]);
  const auto second = static_cast<unsigned char>(body[at + 1]);
  return static_cast<char16_t>(encoding == TextEncoding::Utf16LE ? first | (second << 8) : (first << 8) | second);
}

std::u16string Utf16Units(std::string_view body, TextEncoding encoding) {
  std::u16string units;
  units.reserve(body.size() / 2);
  // Written as at + 1 < size because size - 1 would wrap around for an empty body.
  for (std::size_t at = 0; at + 1 < body.size(); at += 2) units.push_back(Utf16Unit(body, at, encoding));
  return units;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The ranges of the second byte follow the table of well-formed sequences in the Unicode standard
// (chapter 3): they leave out overlong forms, surrogates and codes above U+10FFFF.
std::optional<std::u16string> Utf16FromUtf8(std::string_view bytes) {
  std::u16string units;
  // Enough for any input: one to three bytes give one unit, and four bytes give two.
  units.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
      units.push_back(lead);
      ++at;
      continue;
    }
    std::size_t length = 0;
    // Bounds for the second byte, narrowed for four leads. For example, ED A0 80 would spell
    // 0xD800, a surrogate, and F4 90 80 80 would spell 0x110000.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return std::nullopt;
    }
    // Has to come before the second byte is read, since the sequence may be cut off by the end of
    // the text.
    if (at + length > bytes.size()) return std::nullopt;
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(bytes[at + i]);
      if (!IsContinuation(next)) return std::nullopt;
      // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (next & 0x3F);
    }
    if (code < 0x10000) {
      units.push_back(static_cast<char16_t>(code));
    } else {
      // U+1F600 becomes 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    }
    at += length;
  }
  return units;
}

}  // namespace

std::optional<EncodedText> SplitEncoding(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.empty() || bytes.size() > maxBytes) return std::nullopt;
  if (bytes.substr(0, 2) == "\xFF\xFE") return EncodedText{TextEncoding::Utf16LE, bytes.substr(2)};
  if (bytes.substr(0, 2) == "\xFE\xFF") return EncodedText{TextEncoding::Utf16BE, bytes.substr(2)};
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return EncodedText{TextEncoding::Utf8, bytes.substr(3)};
  const std::size_t zero = bytes.find('\0');
  // The npos test must stay first: npos is odd and npos + 1 wraps to 0, so text without a zero
  // would otherwise pass as UTF-16LE. "a\0b\0" passes with its zero at 1, while "abc\0\0" fails on
  // the second zero.
  if (zero != std::string_view::npos && zero % 2 == 1 && zero + 1 < bytes.size() && bytes[zero + 1] != '\0') {
    return EncodedText{TextEncoding::Utf16LE, bytes};
  }
  return EncodedText{TextEncoding::EightBit, bytes};
}

EncodedText FirstLine(const EncodedText& text) {
  const std::string_view body = text.body;
  // Without a line break the search gives npos, and substr then keeps the whole body.
  if (!IsUtf16(text.encoding)) return EncodedText{text.encoding, body.substr(0, body.find_first_of("\r\n"))};
  std::size_t at = 0;
  for (; at + 1 < body.size(); at += 2) {
    const char16_t unit = Utf16Unit(body, at, text.encoding);
    // Compared as whole units, because a single 0x0A byte may be half of another character, such
    // as U+0A05.
    if (unit == u'\r' || unit == u'\n') break;
  }
  return EncodedText{text.encoding, body.substr(0, at)};
}

bool IsUtf8Text(std::string_view bytes) {
  for (const char byte : bytes) {
    if (static_cast<unsigned char>(byte) > 0x7F) return Utf16FromUtf8(bytes).has_value();
  }
  // Pure ASCII is not claimed as UTF-8, so DecodeText passes it to `fromAnsi`.
  return false;
}

std::optional<std::u16string> DecodeText(const EncodedText& text, const AnsiDecoder& fromAnsi) {
  switch (text.encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
      if (text.body.size() % 2 != 0) return std::nullopt;
      return Utf16Units(text.body, text.encoding);
    case TextEncoding::Utf8:
      return Utf16FromUtf8(text.body);
    case TextEncoding::EightBit:
      return IsUtf8Text(text.body) ? Utf16FromUtf8(text.body) : fromAnsi(text.body);
  }
  return std::nullopt;
}

}  // namespace installer
