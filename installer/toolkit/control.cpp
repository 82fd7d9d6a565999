#include "control.h"

namespace toolkit {

std::string Control::Text() const {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window_)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window_, text.data(), static_cast<int>(text.size()))));
  return text;
}

void Control::SetText(const std::string& text) { SetWindowTextA(window_, text.c_str()); }

bool Control::Enabled() const { return IsWindowEnabled(window_) != FALSE; }

void Control::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

void Control::SetFocus() { ::SetFocus(window_); }

bool Control::Checked() const { return SendMessageA(window_, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void Control::SetChecked(bool checked) {
  SendMessageA(window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void Control::Clear() { SendMessageA(window_, CB_RESETCONTENT, 0, 0); }

void Control::Add(const std::string& item) {
  SendMessageA(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int Control::Count() const { return static_cast<int>(SendMessageA(window_, CB_GETCOUNT, 0, 0)); }

int Control::ItemIndex() const { return static_cast<int>(SendMessageA(window_, CB_GETCURSEL, 0, 0)); }

void Control::SetItemIndex(int index) { SendMessageA(window_, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

void Control::Notify(int code) {
  switch (row_.kind) {
    case Kind::Button:
    case Kind::SpeedButton:
    case Kind::CheckBox:
      if (code == BN_CLICKED && OnClick) OnClick();
      break;
    case Kind::DropDownList:
    case Kind::DriveList:
      if (code == CBN_SELCHANGE && OnChange) OnChange();
      break;
    default:
      break;
  }
}

}  // namespace toolkit
