/*
 * Trims, ends and shortens message texts; each function returns a new string.
 */
#include "message_text.h"

namespace installer {

std::wstring TrimSystemErrorText(std::wstring_view text) {
  while (!text.empty() && (text.back() <= L' ' || text.back() == L'.')) text.remove_suffix(1);
  return std::wstring(text);
}

std::string WithFinalPeriod(std::string_view message) {
  std::string shown(message);
  // Letters and digits lie above the period, "!" and ")" below it; read as unsigned, bytes from
  // 128 up get one too.
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

std::wstring JoinedWithin(const std::vector<std::wstring>& texts, std::wstring_view separator, std::size_t room) {
  constexpr std::wstring_view kCut = L"...";
  std::wstring joined;
  for (const std::wstring& text : texts) {
    if (!joined.empty()) joined += separator;
    joined += text;
  }
  if (joined.size() <= room) return joined;
  // Too little room even for the dots: 2 gives "..".
  if (room < kCut.size()) return std::wstring(kCut.substr(0, room));
  return joined.substr(0, room - kCut.size()) + std::wstring(kCut);
}

}  // namespace installer
