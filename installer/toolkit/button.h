#pragma once
// Push buttons and check boxes: controls that report a click.

#include <functional>
#include <memory>

#include "control.h"

namespace toolkit {

// A push button answers Enter while it has the focus; its row's kModalOk or kModalCancel ends a
// modal form when its handler did not.
class Button : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  std::function<void()> OnClick;

  bool TakesFocus() const override { return true; }
  void Notify(int code) override;
  int EnterNotification() const override { return BN_CLICKED; }
  ModalResult DefaultModalResult(int code) const override;
};

class CheckBox : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  bool Checked() const;

  std::function<void()> OnClick;  // every change of the check mark

  bool TakesFocus() const override { return true; }
  void Notify(int code) override;
};

namespace Kind {
inline constexpr ControlKind Button{&toolkit::Button::Create};
inline constexpr ControlKind CheckBox{&toolkit::CheckBox::Create};
}  // namespace Kind

}  // namespace toolkit
