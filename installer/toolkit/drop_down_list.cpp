/*
 * Wraps a combo box that shows the texts, while values_ holds each entry's value. Clear and Add
 * change both sides together, and SelectedValue joins them again through the selected index.
 * Adding or deleting entries by a direct message to the window would pair texts with wrong values.
 */
#include "drop_down_list.h"

namespace toolkit {
namespace {

constexpr int kDropDownRows = 8;  // rows the open list has room for before it scrolls
// A closed drop-down list is its selection field plus a 3-pixel frame above and below it.
constexpr int kDropDownFrame = 6;

}  // namespace

HWND DropDownList::CreateComboBox(const ControlRow& row, HWND parent, HFONT font) {
  // A combo box's height includes its drop-down part.
  RECT withList = RowBox(row, parent);
  // A row 21 pixels high gets a window of 21 + 8 * 21 = 189 pixels, list included.
  withList.bottom += kDropDownRows * row.height;
  const HWND window =
      CreateControlWindow(row, parent, font, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, withList);
  // Index -1 means the selection field: 21 - 6 = 15 pixels, so that the closed box comes out at
  // 21.
  SendMessageW(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), row.height - kDropDownFrame);
  return window;
}

std::unique_ptr<Control> DropDownList::Create(const ControlRow& row, HWND parent, HFONT font) {
  return std::make_unique<DropDownList>(CreateComboBox(row, parent, font), row);
}

void DropDownList::Clear() {
  SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
  values_.clear();
}

void DropDownList::Add(const std::wstring& text, std::wstring value) {
  const LRESULT index = SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // A refused entry must leave no value behind, or all later values would shift by one.
  if (index < 0) return;
  values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(index), std::move(value));
}

int DropDownList::Count() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }

int DropDownList::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

// An index of -1 clears the selection. CB_SETCURSEL sends no CBN_SELCHANGE, so OnChange does not
// run.
void DropDownList::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::optional<std::wstring> DropDownList::SelectedValue() const {
  const int index = ItemIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) return std::nullopt;
  return values_[static_cast<std::size_t>(index)];
}

std::wstring DropDownList::SelectedText() const {
  const int index = ItemIndex();
  if (index < 0) return {};
  const LRESULT length = SendMessageW(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length <= 0) return {};
  // The reported length leaves out the null that CB_GETLBTEXT writes; the extra character is cut
  // off below.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void DropDownList::Notify(int code) {
  if (code == CBN_SELCHANGE && OnChange) OnChange();
}

}  // namespace toolkit
