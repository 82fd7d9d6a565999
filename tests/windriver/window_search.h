#pragma once
// Finding a program's windows and controls. Texts are compared exactly, or with the mnemonic
// ampersands removed ("&Next" is found as "Next"); class names case-blind. A Find* function
// returns nullptr when nothing matches; a WaitFor* function polls until its timeout.

#include <windows.h>

#include <string>
#include <vector>

#include "wait_until.h"

namespace windriver {

// Visible top-level windows of the process, topmost first.
std::vector<HWND> TopLevelWindows(DWORD processId);
// Every top-level window of the process, hidden ones too: none at all for a program that must
// show nothing.
std::vector<HWND> AllTopLevelWindows(DWORD processId);
HWND FindTopLevel(DWORD processId, const std::wstring& caption);
HWND WaitForTopLevel(DWORD processId, const std::wstring& caption,
                     Milliseconds timeout = kDefaultTimeout);

// All descendants of parent, depth first.
std::vector<HWND> Descendants(HWND parent);
HWND FindChildById(HWND parent, int controlId);
HWND FindChildByText(HWND parent, const std::wstring& text);
HWND FindChildByClassAndText(HWND parent, const std::wstring& className, const std::wstring& text);
// As above, visible ones only: pages of a wizard keep their hidden controls.
HWND FindVisibleChildByText(HWND parent, const std::wstring& text);

std::wstring ClassName(HWND window);
int ControlId(HWND window);

// Message boxes: visible dialog-class ("#32770") windows of the process.
HWND FindMessageBox(DWORD processId);
HWND WaitForMessageBox(DWORD processId, Milliseconds timeout = kDefaultTimeout);
std::wstring MessageBoxText(HWND messageBox);  // the text of its static with ID 0xFFFF
std::vector<HWND> MessageBoxButtons(HWND messageBox);

}  // namespace windriver
