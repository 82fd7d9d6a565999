#include "control.h"

namespace toolkit {

std::string Control::Text() const {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window_)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Control::SetText(const std::string& text) { SetWindowTextA(window_, text.c_str()); }

void Control::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

void Control::SetFocus() { ::SetFocus(window_); }

}  // namespace toolkit
