#pragma once
// A label: its text centred both ways and its words wrapped, in the row's font colour. Clicks go
// through it to what lies below.

#include <initializer_list>
#include <memory>

#include "control.h"

namespace toolkit {

class Label : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  // The height its text needs, wrapped at its width in its font; 0 when it has none.
  int TextHeight() const;
};

// Moves the labels under each other from `top` with `gap` between texts, each as high as its text
// and keeping its left and width; an empty label takes no room. Returns the bottom of the last
// text, `top` when none has one.
int StackUnderEachOther(std::initializer_list<Label*> labels, int top, int gap);

namespace Kind {
inline constexpr ControlKind Label{&toolkit::Label::Create};
}  // namespace Kind

}  // namespace toolkit
