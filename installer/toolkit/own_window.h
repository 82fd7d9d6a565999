#pragma once
// What the toolkit's own window classes share: each control kind that draws itself registers its
// class here and keeps its font and one value of its own in the window's extra bytes.

#include <windows.h>

namespace toolkit {

// Registers the class once per process. Windows of the class get the button face background,
// the arrow cursor and the two slots below.
void RegisterOwnClass(const wchar_t* name, WNDPROC procedure, UINT style);

// Extra window bytes: the font set by WM_SETFONT, and one value for the kind's own use.
inline constexpr int kFontSlot = 0;
inline constexpr int kOwnSlot = sizeof(LONG_PTR);

// Messages every own window handles alike: notifications go on to the parent, so that the form
// sees those of controls inside containers, and the font is kept. True when handled.
bool HandleSharedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// A window procedure that does only the above: for containers.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The font kept by WM_SETFONT, or the system's GUI font.
HFONT StoredFont(HWND window);

}  // namespace toolkit
