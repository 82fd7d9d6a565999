#pragma once
// Reading standard controls of another process. Texts are UTF-16, as written in any script (the
// 8-bit forms of these messages overran buffers under Wine). Every message has a time limit: a
// busy program makes a read throw std::runtime_error, not hang.

#include <windows.h>

#include <string>
#include <vector>

namespace windriver {

std::wstring Text(HWND window);  // WM_GETTEXT

std::vector<std::wstring> ComboItems(HWND combo);
int ComboSelection(HWND combo);  // CB_ERR (-1) when nothing is selected
std::wstring ComboSelectedText(HWND combo);  // empty when nothing is selected

std::vector<std::wstring> ListItems(HWND listBox);
int ListSelection(HWND listBox);  // single-selection list; LB_ERR (-1) when none
RECT ListItemScreenRect(HWND listBox, int index);

bool IsChecked(HWND button);  // BM_GETCHECK is BST_CHECKED
bool IsEnabled(HWND window);
bool IsVisible(HWND window);

// The window with the keyboard focus in the thread that owns window; nullptr when none.
HWND FocusedControl(HWND anyWindowOfThread);
HWND FocusedControlOfThread(DWORD threadId);

RECT ClientRect(HWND window);  // client coordinates: left and top are 0
RECT ScreenRect(HWND window);  // the whole window, frame included, in screen coordinates

}  // namespace windriver
