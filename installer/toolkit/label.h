#pragma once
// A label: its text centred both ways and its words wrapped, in the row's font colour. Clicks go
// through it to what lies below.

#include <memory>

#include "control.h"

namespace toolkit {

class Label : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;
};

namespace Kind {
inline constexpr ControlKind Label{&toolkit::Label::Create};
}  // namespace Kind

}  // namespace toolkit
