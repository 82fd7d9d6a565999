/*
 * Gives the self-drawn control classes a common registration and common message handling. Their
 * procedures call HandleSharedMessage first and go on only when it returns false; the font it
 * stores on WM_SETFONT is what StoredFont hands to the painting code.
 */
#include "own_window.h"

#include "control.h"

namespace toolkit {
namespace {

// Messages that the form handles for every control, whatever container holds it.
bool ForwardsToParent(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      return true;
    default:
      return false;
  }
}

}  // namespace

void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, UINT style) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // A class that is already registered keeps its first procedure and style, so every Create can
  // call this.
  if (GetClassInfoExW(ProgramInstance(), name, &windowClass)) return;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  // With an 8-byte LONG_PTR the slots lie at 0 and 8, 16 bytes in all.
  windowClass.cbWndExtra = kOwnSlot + sizeof(LONG_PTR);
  windowClass.hInstance = ProgramInstance();
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

bool HandleSharedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (ForwardsToParent(message)) {
    // Nested containers each pass the message one parent up. The answer must come back to the
    // sender, as it can be a brush.
    result = SendMessageW(GetParent(window), message, wParam, lParam);
    return true;
  }
  if (message == WM_SETFONT) {
    // Only the handle is kept; the font stays the property of whoever set it.
    SetWindowLongPtrW(window, kFontSlot, static_cast<LONG_PTR>(wParam));
    if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
    result = 0;
    return true;
  }
  if (message == WM_GETFONT) {
    result = GetWindowLongPtrW(window, kFontSlot);
    return true;
  }
  return false;
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSharedMessage(window, message, wParam, lParam, result)) return result;
  return DefWindowProcW(window, message, wParam, lParam);
}

HFONT StoredFont(HWND window) {
  HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrW(window, kFontSlot));
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

}  // namespace toolkit
