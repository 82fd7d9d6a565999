#pragma once
// One control of a form, as its row describes it, with the few operations forms need.

#include <windows.h>

#include <functional>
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
  bool Enabled() const;
  void SetEnabled(bool enabled);
  void SetFocus();

  // Check boxes.
  bool Checked() const;
  void SetChecked(bool checked);

  // Drop-down lists.
  void Clear();
  void Add(const std::string& item);
  int Count() const;
  int ItemIndex() const;  // -1 when nothing is selected
  void SetItemIndex(int index);

  // Bound by the form that owns the control; called on the window's thread.
  std::function<void()> OnClick;   // buttons, speed buttons, check boxes (every change)
  std::function<void()> OnChange;  // lists: the selection changed

  // A notification code from WM_COMMAND; may throw, the form reports it.
  virtual void Notify(int code);
  virtual void DrawItem(const DRAWITEMSTRUCT&) {}

 private:
  HWND window_;
  const ControlRow& row_;
};

}  // namespace toolkit
