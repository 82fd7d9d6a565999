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

namespace {

// The screen's device context for one scope.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

int LineHeight(HFONT font) {
  const ScreenDc screen;
  const SelectedObject selected(screen.Get(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Get(), &metrics);
  return metrics.tmHeight;
}

}  // namespace toolkit
