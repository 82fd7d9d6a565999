#include "window_classes.h"

#include <string>

#include "description.h"
#include "font.h"

namespace toolkit {
namespace {

// Extra window bytes of the toolkit's painted controls.
constexpr int kFontSlot = 0;
constexpr int kColorSlot = sizeof(LONG_PTR);
constexpr int kPressedSlot = 2 * sizeof(LONG_PTR);
constexpr int kExtraBytes = 3 * sizeof(LONG_PTR);

// A group box's caption starts this far in from the frame's ends, as a stock group box draws it.
constexpr int kCaptionInset = 8;

HINSTANCE Instance() { return GetModuleHandleA(nullptr); }

std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

HFONT StoredFont(HWND window) {
  HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(window, kFontSlot));
  return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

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

// Shared by the containers: forward notifications and remember the font.
bool HandleCommon(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (ForwardsToParent(message)) {
    result = SendMessageA(GetParent(window), message, wParam, lParam);
    return true;
  }
  if (message == WM_SETFONT) {
    SetWindowLongPtrA(window, kFontSlot, static_cast<LONG_PTR>(wParam));
    if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
    result = 0;
    return true;
  }
  if (message == WM_GETFONT) {
    result = GetWindowLongPtrA(window, kFontSlot);
    return true;
  }
  return false;
}

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleCommon(window, message, wParam, lParam, result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}

void PaintGroupBox(HWND window) {
  PaintScope paint(window);
  HDC dc = paint.Dc();
  RECT client;
  GetClientRect(window, &client);
  SelectedObject font(dc, StoredFont(window));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  RECT frame = client;
  frame.top = metrics.tmHeight / 2;  // the frame's top edge runs through the caption's middle
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::string text = WindowText(window);
  if (text.empty()) return;
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkMode(dc, OPAQUE);
  RECT caption{kCaptionInset, 0, client.right - kCaptionInset, metrics.tmHeight};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &caption, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleCommon(window, message, wParam, lParam, result)) return result;
  if (message == WM_PAINT) {
    PaintGroupBox(window);
    return 0;
  }
  if (message == WM_SETTEXT) {
    result = DefWindowProcA(window, message, wParam, lParam);
    InvalidateRect(window, nullptr, TRUE);
    return result;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void PaintLabel(HWND window) {
  PaintScope paint(window);
  HDC dc = paint.Dc();
  RECT client;
  GetClientRect(window, &client);
  SelectedObject font(dc, StoredFont(window));
  const auto color = static_cast<COLORREF>(GetWindowLongPtrA(window, kColorSlot));
  SetTextColor(dc, color == kDefaultColor ? GetSysColor(COLOR_WINDOWTEXT) : color);
  SetBkMode(dc, TRANSPARENT);
  const std::string text = WindowText(window);
  const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  RECT measured{0, 0, client.right, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  const int height = measured.bottom - measured.top;
  RECT box{0, (client.bottom - height) / 2, client.right, 0};
  box.bottom = box.top + height;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleCommon(window, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CREATE:
      SetWindowLongPtrA(window, kColorSlot, static_cast<LONG_PTR>(kDefaultColor));
      return 0;
    case WM_PAINT:
      PaintLabel(window);
      return 0;
    case WM_SETTEXT:
      result = DefWindowProcA(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool Pressed(HWND window) { return GetWindowLongPtrA(window, kPressedSlot) != 0; }

void SetPressed(HWND window, bool pressed) {
  if (Pressed(window) == pressed) return;
  SetWindowLongPtrA(window, kPressedSlot, pressed ? 1 : 0);
  InvalidateRect(window, nullptr, TRUE);
}

bool CursorInside(HWND window, LPARAM lParam) {
  RECT client;
  GetClientRect(window, &client);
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
  if (Pressed(window)) OffsetRect(&client, 1, 1);
  const std::string text = WindowText(window);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &client,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Clicks go to the parent as BN_CLICKED, like a button's; the focus stays where it was.
LRESULT CALLBACK SpeedButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleCommon(window, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT:
      PaintSpeedButton(window);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      SetCapture(window);
      SetPressed(window, true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == window) SetPressed(window, CursorInside(window, lParam));
      return 0;
    case WM_LBUTTONUP:
    {
      if (GetCapture() != window) return 0;
      const bool clicked = Pressed(window) && CursorInside(window, lParam);
      ReleaseCapture();  // also clears the pressed look
      if (clicked) {
        SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
      }
      return 0;
    }
    case WM_CAPTURECHANGED:
      SetPressed(window, false);
      return 0;
    case WM_ENABLE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

void Register(const char* name, WNDPROC procedure, UINT style) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.cbWndExtra = kExtraBytes;
  windowClass.hInstance = Instance();
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
}

}  // namespace

void RegisterControlClasses() {
  static const bool registered = [] {
    Register(kPageControlClass, ContainerProc, 0);
    Register(kPageClass, ContainerProc, 0);
    Register(kGroupBoxClass, GroupBoxProc, CS_HREDRAW | CS_VREDRAW);
    Register(kLabelClass, LabelProc, CS_HREDRAW | CS_VREDRAW);
    Register(kSpeedButtonClass, SpeedButtonProc, CS_DBLCLKS);
    return true;
  }();
  (void)registered;
}

void SetLabelColor(HWND label, COLORREF color) {
  SetWindowLongPtrA(label, kColorSlot, static_cast<LONG_PTR>(color));
  InvalidateRect(label, nullptr, TRUE);
}

}  // namespace toolkit
