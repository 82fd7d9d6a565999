/*
 * Imitates a push button with mouse capture and a pressed flag in the window's own slot. A press
 * takes the capture, moves update the flag, and a release inside sends BN_CLICKED to the parent,
 * from where it reaches the form like any button's. No message here sets the focus.
 */
#include "speed_button.h"

#include "font.h"
#include "own_window.h"

namespace toolkit {
namespace {

constexpr const wchar_t* kSpeedButtonClass = L"TessalineSpeedButton";

// The own slot holds whether the button shows pressed.
bool Pressed(HWND window) { return GetWindowLongPtrW(window, kOwnSlot) != 0; }

void SetPressed(HWND window, bool pressed) {
  // Mouse moves call this constantly; without the early return each would repaint the button.
  if (Pressed(window) == pressed) return;
  SetWindowLongPtrW(window, kOwnSlot, pressed ? 1 : 0);
  InvalidateRect(window, nullptr, TRUE);
}

bool CursorInside(HWND window, LPARAM lParam) {
  RECT client;
  GetClientRect(window, &client);
  // With the capture held, coordinates can be negative. The word 0xFFFB must be read as -5, not
  // 65531, hence the cast to short.
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  return PtInRect(&client, point) != FALSE;
}

void PaintSpeedButton(HWND window) {
  PaintScope paint(window);
  HDC dc = paint.Dc();
  RECT client;
  GetClientRect(window, &client);
  const bool enabled = IsWindowEnabled(window) != FALSE;
  DrawFrameControl(dc, &client, DFC_BUTTON, DFCS_BUTTONPUSH | (Pressed(window) ? DFCS_PUSHED : 0));
  SelectedObject font(dc, StoredFont(window));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  // Shifting the text by one pixel makes it move in with the pushed frame.
  if (Pressed(window)) OffsetRect(&client, 1, 1);
  const std::wstring text = WindowText(window);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &client,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Clicks go to the parent as BN_CLICKED, like a button's; the focus stays where it was.
LRESULT CALLBACK SpeedButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSharedMessage(window, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT:
      PaintSpeedButton(window);
      return 0;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second of two quick presses arrives as a double click, so it must count
    // as a press too.
    case WM_LBUTTONDBLCLK:
      SetCapture(window);
      SetPressed(window, true);
      return 0;
    case WM_MOUSEMOVE:
      // Dragging off the button releases its look, and dragging back presses it again.
      if (GetCapture() == window) SetPressed(window, CursorInside(window, lParam));
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != window) return 0;
      // Must be worked out before ReleaseCapture, whose WM_CAPTURECHANGED clears the flag.
      const bool clicked = Pressed(window) && CursorInside(window, lParam);
      ReleaseCapture();  // also clears the pressed look
      // The click goes out after the capture is released, so a handler that opens another window
      // does not start with the mouse still captured.
      if (clicked) {
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Also runs when another window takes the capture; the later release then gives no click.
      SetPressed(window, false);
      return 0;
    case WM_ENABLE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

std::unique_ptr<Control> SpeedButton::Create(const ControlRow& row, HWND parent, HFONT font) {
  RegisterOwnClass(kSpeedButtonClass, SpeedButtonProc, CS_DBLCLKS);
  const HWND window = CreateControlWindow(row, parent, font, kSpeedButtonClass, 0, 0, RowBox(row, parent));
  return std::make_unique<SpeedButton>(window, row);
}

}  // namespace toolkit
