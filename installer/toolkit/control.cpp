/*
 * Holds what the control kinds share: creating a child window from its row, and the text, state
 * and focus calls that go straight to that window.
 */
#include "control.h"

#include <stdexcept>

namespace toolkit {

std::wstring Control::Text() const { return WindowText(window_); }

void Control::SetText(const std::wstring& text) { SetWindowTextW(window_, text.c_str()); }

void Control::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

void Control::SetVisible(bool visible) { ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE); }

// The :: is needed, since the member of the same name hides the system function.
void Control::SetFocus() { ::SetFocus(window_); }

RECT RowBox(const ControlRow& row, HWND parent) {
  RECT box{row.left, row.top, row.left + row.width, row.top + row.height};
  // The client area starts at 0,0, so the row's own position and size are ignored entirely.
  if (row.settings & kFillParent) GetClientRect(parent, &box);
  return box;
}

HWND CreateControlWindow(const ControlRow& row, HWND parent, HFONT font, const wchar_t* className, DWORD style,
                         DWORD exStyle, const RECT& box) {
  // For a child window the menu argument carries the control ID, which WM_COMMAND later reports.
  const HWND window = CreateWindowExW(exStyle, className, row.text, WS_CHILD | WS_VISIBLE | style, box.left, box.top,
                                      box.right - box.left, box.bottom - box.top, parent,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)), ProgramInstance(),
                                      nullptr);
  if (!window) throw std::runtime_error(std::string("Cannot create control ") + row.name);
  // The window uses the font without owning it, so the font must outlive the control.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The reported length can exceed the real one, so the text is cut to what was copied.
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace toolkit
