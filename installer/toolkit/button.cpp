#include "button.h"

namespace toolkit {

void Button::Notify(int code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

bool CheckBox::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::Notify(int code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace toolkit
