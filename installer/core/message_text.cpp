#include "message_text.h"

namespace installer {

std::wstring TrimSystemErrorText(std::wstring_view text) {
  while (!text.empty() && (text.back() <= L' ' || text.back() == L'.')) text.remove_suffix(1);
  return std::wstring(text);
}

std::string WithFinalPeriod(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace installer
