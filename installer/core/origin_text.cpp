#include "origin_text.h"

namespace installer {

std::optional<OriginContent> SplitOriginBytes(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > kMaxOriginBytes) return std::nullopt;
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    const std::string_view body = bytes.substr(2);
    if (body.size() % 2 != 0) return std::nullopt;
    return OriginContent{OriginEncoding::Utf16LE, body};
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return OriginContent{OriginEncoding::Utf8, bytes.substr(3)};
  return OriginContent{OriginEncoding::Ansi, bytes};
}

std::u16string Utf16LEUnits(std::string_view body) {
  std::u16string units;
  units.reserve(body.size() / 2);
  for (std::size_t at = 0; at + 1 < body.size(); at += 2) {
    units.push_back(static_cast<char16_t>(static_cast<unsigned char>(body[at]) |
                                          (static_cast<unsigned char>(body[at + 1]) << 8)));
  }
  return units;
}

std::optional<std::u16string> FolderNameFromText(std::u16string_view text) {
  const auto blank = [](char16_t c) { return c <= u' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.back() == u'\\') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  for (const char16_t c : text) {
    if (c == u'\r' || c == u'\n' || c == u'\0') return std::nullopt;
  }
  return std::u16string(text);
}

}  // namespace installer
