#include "message_text.h"

namespace installer {

std::string TrimSystemErrorText(std::string_view text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) <= ' ' || text.back() == '.')) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

std::string WithFinalPeriod(std::string_view message) {
  std::string shown(message);
  if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.') shown += '.';
  return shown;
}

}  // namespace installer
