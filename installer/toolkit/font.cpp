#include "font.h"

#include <stdexcept>
#include <string>

namespace toolkit {

Font::Font(const char* face, int pixelHeight)
    // A negative height asks for that character height, as designers give it.
    : handle_(CreateFontA(-pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, face)) {
  if (!handle_) throw std::runtime_error(std::string("Cannot create font ") + face);
}

Font::~Font() { DeleteObject(handle_); }

int LineHeight(HFONT font) {
  HDC dc = GetDC(nullptr);
  TEXTMETRICA metrics{};
  {
    SelectedObject selected(dc, font);
    GetTextMetricsA(dc, &metrics);
  }
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

}  // namespace toolkit
