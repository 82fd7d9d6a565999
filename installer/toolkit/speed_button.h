#pragma once
// A speed button: a button clicked with the mouse only, which never takes the focus, so that the
// focus stays where the user was typing.

#include <memory>

#include "button.h"

namespace toolkit {

class SpeedButton : public Button {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Button::Button;

  bool TakesFocus() const override { return false; }
  int EnterNotification() const override { return 0; }
};

namespace Kind {
inline constexpr ControlKind SpeedButton{&toolkit::SpeedButton::Create};
}  // namespace Kind

}  // namespace toolkit
