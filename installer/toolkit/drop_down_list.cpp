#include "drop_down_list.h"

namespace toolkit {

void DropDownList::Clear() {
  SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
  values_.clear();
}

void DropDownList::Add(const std::string& text, std::string value) {
  const LRESULT index = SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if (index < 0) return;
  values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

int DropDownList::Count() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCOUNT, 0, 0)); }

int DropDownList::ItemIndex() const { return static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0)); }

void DropDownList::SetItemIndex(int index) {
  SendMessageA(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::optional<std::string> DropDownList::SelectedValue() const {
  const int index = ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return std::nullopt;
  return values_[static_cast<std::size_t>(index)];
}

void DropDownList::Notify(int code) {
  if (code == CBN_SELCHANGE && OnChange) OnChange();
}

}  // namespace toolkit
