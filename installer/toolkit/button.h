#pragma once
// Push buttons and speed buttons, and check boxes: controls that report a click.

#include <functional>

#include "control.h"

namespace toolkit {

class Button : public Control {
 public:
  using Control::Control;

  std::function<void()> OnClick;

  void Notify(int code) override;
};

class CheckBox : public Control {
 public:
  using Control::Control;

  bool Checked() const;

  std::function<void()> OnClick;  // every change of the check mark

  void Notify(int code) override;
};

}  // namespace toolkit
