/*
 * Limits and splits an origin's raw bytes, then takes a folder name from text that is already
 * UTF-16; the conversion between the two steps is left to the caller.
 */
#include "origin_text.h"

namespace installer {

std::optional<EncodedText> SplitOriginBytes(std::string_view bytes) {
  std::optional<EncodedText> text = SplitEncoding(bytes, kMaxOriginBytes);
  const bool utf16 = text && (text->encoding == TextEncoding::Utf16LE || text->encoding == TextEncoding::Utf16BE);
  if (utf16 && text->body.size() % 2 != 0) return std::nullopt;
  return text;
}

std::optional<std::u16string> FolderNameFromText(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c <= u' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Comes after the trimming, so a backslash followed by blanks is still found. Just one goes:
  // "C:\" becomes "C:".
  if (!text.empty() && text.back() == u'\\') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  for (const char16_t c : text) {
    if (c == u'\r' || c == u'\n' || c == u'\0') return std::nullopt;
  }
  return std::u16string(text);
}

}  // namespace installer
