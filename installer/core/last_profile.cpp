/*
 * Turns the start of a file into one checked folder name: LastProfileName splits off the encoding
 * and decodes the first line, and ProfileNameFromText trims and checks it.
 */
#include "last_profile.h"

namespace installer {

std::optional<std::u16string> LastProfileName(std::string_view fileStart, const AnsiDecoder& fromAnsi) {
  const std::optional<EncodedText> text = SplitEncoding(fileStart, kLastProfileReadBytes);
  if (!text) return std::nullopt;
  // The line is cut out before decoding, so bytes after it cannot make the decoding fail.
  const std::optional<std::u16string> line = DecodeText(FirstLine(*text), fromAnsi);
  if (!line) return std::nullopt;
  return ProfileNameFromText(*line);
}

std::optional<std::u16string> ProfileNameFromText(std::u16string_view text) {
  text = text.substr(0, text.find_first_of(u"\r\n"));
  const auto blank = [](char16_t c) { return c <= u' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Tested after trimming, so "x. " is refused like "x.".
  if (text.empty() || text.size() > kMaxProfileNameUnits || text.back() == u'.') return std::nullopt;
  constexpr std::u16string_view kForbidden = u"\\/:*?\"<>|";
  for (const char16_t c : text) {
    if (c < u' ' || kForbidden.find(c) != std::u16string_view::npos) return std::nullopt;
  }
  return std::u16string(text);
}

}  // namespace installer
