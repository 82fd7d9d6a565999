#pragma once
// A container with an etched frame and its caption on the frame's top edge.

#include <memory>

#include "control.h"

namespace toolkit {

class GroupBox : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;
};

namespace Kind {
inline constexpr ControlKind GroupBox{&toolkit::GroupBox::Create};
}  // namespace Kind

}  // namespace toolkit
