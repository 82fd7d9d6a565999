#include "ansi_text.h"

#include <windows.h>

#include <climits>

namespace taskqueue {

std::optional<std::wstring> WidenAnsi(const std::string& text) {
  if (text.empty()) return std::wstring();
  if (text.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(text.size());
  const int wide_length = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  if (wide_length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wide_length) != wide_length) {
    return std::nullopt;
  }
  return wide;
}

}  // namespace taskqueue
