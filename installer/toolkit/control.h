#pragma once
// One control of a form, as its row describes it: what every kind has in common. A kind's own
// class says how its window is made, whether it takes the focus and what its notifications mean.

#include <windows.h>

#include <string>

#include "description.h"

namespace toolkit {

enum class ModalResult { None, Ok, Cancel };

class Control {
 public:
  Control(HWND window, const ControlRow& row) : window_(window), row_(row) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND Handle() const { return window_; }
  const ControlRow& Row() const { return row_; }

  std::wstring Text() const;
  void SetText(const std::wstring& text);
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);
  void SetFocus();

  // Whether the form gives it the focus when none was kept (its first such control).
  virtual bool TakesFocus() const { return false; }

  // A notification code from WM_COMMAND, called on the window's thread; may throw, the form
  // reports it.
  virtual void Notify(int) {}
  // The notification that Enter stands for while the control has the focus; 0 for none.
  virtual int EnterNotification() const { return 0; }
  // How a notification ends a modal form when its handler did not end it.
  virtual ModalResult DefaultModalResult(int) const { return ModalResult::None; }

  virtual void DrawItem(const DRAWITEMSTRUCT&) {}
  // WM_CTLCOLORSTATIC: the background brush after setting the colours in dc; nullptr for the
  // system's defaults.
  virtual HBRUSH StaticColors(HDC) const { return nullptr; }

 private:
  HWND window_;
  const ControlRow& row_;
};

// The row's box within parent: its own position and size, or parent's client area.
RECT RowBox(const ControlRow& row, HWND parent);

// A visible child window for the row: its id, the box, the font. Throws std::runtime_error.
HWND CreateControlWindow(const ControlRow& row, HWND parent, HFONT font, const wchar_t* className, DWORD style,
                         DWORD exStyle, const RECT& box);

HINSTANCE ProgramInstance();

std::wstring WindowText(HWND window);

}  // namespace toolkit
