/*
 * Turns BN_CLICKED from push buttons and check boxes into OnClick calls and, for push buttons,
 * into the result that ends a modal form.
 */
#include "button.h"

namespace toolkit {

std::unique_ptr<Control> Button::Create(const ControlRow& row, HWND parent, HFONT font) {
  const HWND window =
      CreateControlWindow(row, parent, font, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, RowBox(row, parent));
  return std::make_unique<Button>(window, row);
}

void Button::Notify(int code) {
  // A button without a handler is normal; calling an empty std::function would throw.
  if (code == BN_CLICKED && OnClick) OnClick();
}

ModalResult Button::DefaultModalResult(int code) const {
  if (code != BN_CLICKED) return ModalResult::None;
  // Ok wins if a row carries both settings.
  if (Row().settings & kModalOk) return ModalResult::Ok;
  if (Row().settings & kModalCancel) return ModalResult::Cancel;
  return ModalResult::None;
}

std::unique_ptr<Control> CheckBox::Create(const ControlRow& row, HWND parent, HFONT font) {
  const HWND window =
      CreateControlWindow(row, parent, font, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, RowBox(row, parent));
  if (row.settings & kChecked) SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
  return std::make_unique<CheckBox>(window, row);
}

bool CheckBox::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::Notify(int code) {
  // BS_AUTOCHECKBOX flips the mark before it notifies, so Checked() already gives the new state
  // inside OnClick.
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace toolkit
