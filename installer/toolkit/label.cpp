#include "label.h"

#include "font.h"
#include "own_window.h"

namespace toolkit {
namespace {

constexpr const wchar_t* kLabelClass = L"TessalineLabel";

constexpr UINT kTextFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

// The height of the text wrapped at `width` in the font selected into dc.
int WrappedHeight(HDC dc, const std::wstring& text, int width) {
  RECT measured{0, 0, width, 0};
  // DT_CALCRECT draws nothing and only extends the rectangle. The other flags must match those
  // used for painting, or the lines would break elsewhere.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, kTextFormat | DT_CALCRECT);
  return measured.bottom - measured.top;
}

// The text colour lives in the own slot: kDefaultColor for the system's window text colour.
void PaintLabel(HWND window) {
  PaintScope paint(window);
  HDC dc = paint.Dc();
  RECT client;
  GetClientRect(window, &client);
  SelectedObject font(dc, StoredFont(window));
  const auto color = static_cast<COLORREF>(GetWindowLongPtrW(window, kOwnSlot));
  SetTextColor(dc, color == kDefaultColor ? GetSysColor(COLOR_WINDOWTEXT) : color);
  SetBkMode(dc, TRANSPARENT);
  const std::wstring text = WindowText(window);
  const UINT format = kTextFormat;
  const int height = WrappedHeight(dc, text, client.right);
  // DT_VCENTER works only for single lines, so the box is centred by hand. Text 26 high in a
  // client area of 60 starts at 17; text 80 high starts at -10 and loses as much at the top as at
  // the bottom.
  RECT box{0, (client.bottom - height) / 2, client.right, 0};
  box.bottom = box.top + height;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

LRESULT CALLBACK LabelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSharedMessage(window, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_CREATE:
      // Extra window bytes start as zero, which as a COLORREF would mean black.
      SetWindowLongPtrW(window, kOwnSlot, static_cast<LONG_PTR>(kDefaultColor));
      return 0;
    case WM_PAINT:
      PaintLabel(window);
      return 0;
    case WM_SETTEXT:
      result = DefWindowProcW(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    case WM_NCHITTEST:
      // The system then offers the mouse message to the window underneath.
      return HTTRANSPARENT;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

std::unique_ptr<Control> Label::Create(const ControlRow& row, HWND parent, HFONT font) {
  RegisterOwnClass(kLabelClass, LabelProc, CS_HREDRAW | CS_VREDRAW);
  const HWND window = CreateControlWindow(row, parent, font, kLabelClass, 0, 0, RowBox(row, parent));
  if (row.font.color != kDefaultColor) SetWindowLongPtrW(window, kOwnSlot, static_cast<LONG_PTR>(row.font.color));
  return std::make_unique<Label>(window, row);
}

int Label::TextHeight() const {
  const std::wstring text = Text();
  if (text.empty()) return 0;
  RECT client;
  GetClientRect(Handle(), &client);
  const WindowDc dc(Handle());
  SelectedObject font(dc.Dc(), StoredFont(Handle()));
  return WrappedHeight(dc.Dc(), text, client.right);
}

int StackUnderEachOther(std::initializer_list<Label*> labels, int top, int gap) {
  int bottom = top;
  for (Label* label : labels) {
    const int height = label->TextHeight();
    RECT box;
    GetWindowRect(label->Handle(), &box);
    MapWindowPoints(nullptr, GetParent(label->Handle()), reinterpret_cast<POINT*>(&box), 2);
    SetWindowPos(label->Handle(), nullptr, box.left, top, box.right - box.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (height == 0) continue;
    bottom = top + height;
    top = bottom + gap;
  }
  return bottom;
}

}  // namespace toolkit
