#pragma once
// One control of a form, as its row describes it: what every kind has in common.

#include <windows.h>

#include <string>

#include "description.h"

namespace toolkit {

class Control {
 public:
  Control(HWND window, const ControlRow& row) : window_(window), row_(row) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Handle() const { return window_; }
  const ControlRow& Row() const { return row_; }

  std::string Text() const;
  void SetText(const std::string& text);
  void SetEnabled(bool enabled);
  void SetFocus();

  // A notification code from WM_COMMAND, called on the window's thread; may throw, the form
  // reports it.
  virtual void Notify(int) {}
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}

 private:
  HWND window_;
  const ControlRow& row_;
};

// A labelled edit box.
class Edit : public Control {
 public:
  using Control::Control;
};

}  // namespace toolkit
