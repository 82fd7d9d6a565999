#pragma once
// An edit box with its caption 3 pixels above it. A read-only one keeps the window colour, like
// an editable one, and its text can still be selected and copied.

#include <memory>

#include "control.h"

namespace toolkit {

class Edit : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  bool TakesFocus() const override { return true; }
  HBRUSH StaticColors(HDC dc) const override;
};

namespace Kind {
inline constexpr ControlKind LabelledEdit{&toolkit::Edit::Create};
}  // namespace Kind

}  // namespace toolkit
