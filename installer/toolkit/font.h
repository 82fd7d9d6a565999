#pragma once
// Fonts as GDI objects owned by win32::GdiObject, and scoped use of GDI objects in a device context.

#include <windows.h>

#include "win32/unique_handle.h"

namespace toolkit {

// A font of the face with the given character height in pixels; throws std::runtime_error.
win32::GdiObject MakeFont(const wchar_t* face, int pixelHeight);

inline HFONT FontOf(const win32::GdiObject& font) { return static_cast<HFONT>(font.Get()); }

// The height of one line of text in the font (tmHeight).
int LineHeight(HFONT font);

// Selects a GDI object into a device context for one scope; the object must outlive the scope.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() { SelectObject(dc_, previous_); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// GetDC ... ReleaseDC, for measuring outside painting.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() { ReleaseDC(window_, dc_); }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint ... EndPaint.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window_, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_;
  HDC dc_;
};

}  // namespace toolkit
