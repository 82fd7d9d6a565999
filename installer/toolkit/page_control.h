#pragma once
// A page control shows one of its pages at a time and no tabs; pages hold the controls.

#include <memory>

#include "control.h"

namespace toolkit {

class PageControl : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  // It holds the focus itself until a page's control takes it, as the wizard starts.
  bool TakesFocus() const override { return true; }
};

// Hidden at start unless its row says kActivePage.
class Page : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  using Control::Control;

  // Hides the other pages of its page control and shows this one.
  void ShowAlone();
};

namespace Kind {
inline constexpr ControlKind PageControl{&toolkit::PageControl::Create};
inline constexpr ControlKind Page{&toolkit::Page::Create};
}  // namespace Kind

}  // namespace toolkit
