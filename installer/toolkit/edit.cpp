/*
 * Builds an edit box and a separate static caption above it, and supplies the colours for the
 * read-only state.
 */
#include "edit.h"

#include "font.h"

namespace toolkit {
namespace {

constexpr int kCaptionSpacing = 3;  // between the caption's bottom and the box

}  // namespace

std::unique_ptr<Control> Edit::Create(const ControlRow& row, HWND parent, HFONT font) {
  const RECT box = RowBox(row, parent);
  const int captionHeight = LineHeight(font);
  // With a box top of 40 and a line height of 13, the caption spans 24 to 37. The Control object
  // holds just the edit box, so hiding or disabling it leaves the caption as it is. A caption that
  // cannot be created is skipped, whereas a missing box throws.
  const HWND caption = CreateWindowExW(0, L"STATIC", row.caption ? row.caption : L"",
                                       WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, box.left,
                                       box.top - kCaptionSpacing - captionHeight, box.right - box.left, captionHeight,
                                       parent, nullptr, ProgramInstance(), nullptr);
  if (caption) SendMessageW(caption, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  const DWORD readOnly = (row.settings & kReadOnly) ? ES_READONLY : 0;
  const HWND window = CreateControlWindow(row, parent, font, L"EDIT", ES_AUTOHSCROLL | readOnly | WS_TABSTOP,
                                          WS_EX_CLIENTEDGE, box);
  return std::make_unique<Edit>(window, row);
}

// A read-only edit box asks with WM_CTLCOLORSTATIC.
HBRUSH Edit::StaticColors(HDC dc) const {
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The brush fills the area around the text; being a system brush, it must not be deleted.
  return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace toolkit
