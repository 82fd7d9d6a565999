/*
 * Paints a captioned frame in a window class of its own that can hold other controls. GroupBoxProc
 * offers each message to HandleSharedMessage first, which sends the children's notifications up to
 * the parent and keeps the font that PaintGroupBox reads back.
 */
#include "group_box.h"

#include "font.h"
#include "own_window.h"

namespace toolkit {
namespace {

constexpr const wchar_t* kGroupBoxClass = L"TessalineGroupBox";

// The caption starts this far in from the frame's ends, as a stock group box draws it.
constexpr int kCaptionInset = 8;

void PaintGroupBox(HWND window) {
  PaintScope paint(window);
  HDC dc = paint.Dc();
  RECT client;
  GetClientRect(window, &client);
  SelectedObject font(dc, StoredFont(window));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT frame = client;
  // A text height of 16 puts the edge at 8.
  frame.top = metrics.tmHeight / 2;  // the frame's top edge runs through the caption's middle
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  const std::wstring text = WindowText(window);
  if (text.empty()) return;
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The caption is drawn after the frame with an opaque background, which cuts the gap in the top
  // edge.
  SetBkMode(dc, OPAQUE);
  RECT caption{kCaptionInset, 0, client.right - kCaptionInset, metrics.tmHeight};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
}

LRESULT CALLBACK GroupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSharedMessage(window, message, wParam, lParam, result)) return result;
  if (message == WM_PAINT) {
    PaintGroupBox(window);
    return 0;
  }
  if (message == WM_SETTEXT) {
    // DefWindowProcW stores the new text, which must happen before the repaint reads it.
    result = DefWindowProcW(window, message, wParam, lParam);
    InvalidateRect(window, nullptr, TRUE);
    return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::unique_ptr<Control> GroupBox::Create(const ControlRow& row, HWND parent, HFONT font) {
  RegisterOwnClass(kGroupBoxClass, GroupBoxProc, CS_HREDRAW | CS_VREDRAW);
  // WS_EX_CONTROLPARENT lets Tab and FirstTabStop reach the controls inside.
  const HWND window = CreateControlWindow(row, parent, font, kGroupBoxClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                                          RowBox(row, parent));
  return std::make_unique<GroupBox>(window, row);
}

}  // namespace toolkit
