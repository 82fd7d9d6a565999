#include "font.h"

#include <stdexcept>
#include <string>

#include "win32/wide_text.h"

namespace toolkit {

win32::GdiObject MakeFont(const wchar_t* face, int pixelHeight) {
  // A negative height asks for that character height, as designers give it.
  win32::GdiObject font(CreateFontW(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, face));
  if (!font) throw std::runtime_error("Cannot create font " + win32::Utf8FromWide(face));
  return font;
}

int LineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  TEXTMETRICW metrics{};
  {
    SelectedObject selected(dc, font);
    GetTextMetricsW(dc, &metrics);
  }
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

}  // namespace toolkit
