#include "text_encoding.h"

namespace installer {

std::optional<EncodedText> SplitByteOrderMark(std::string_view bytes, std::size_t maxBytes) {
  if (bytes.empty() || bytes.size() > maxBytes) return std::nullopt;
  if (bytes.substr(0, 2) == "\xFF\xFE") {
    const std::string_view body = bytes.substr(2);
    if (body.size() % 2 != 0) return std::nullopt;
    return EncodedText{TextEncoding::Utf16LE, body};
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return EncodedText{TextEncoding::Utf8, bytes.substr(3)};
  return EncodedText{TextEncoding::Ansi, bytes};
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

}  // namespace installer
