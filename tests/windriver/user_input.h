#pragma once
// Mouse and keyboard input as a user gives it, through SendInput. Every action first brings the
// target's top-level window to the front, then waits until the thread that owns the target has
// handled the input, so the next read sees its result. Input goes to whatever is under the
// pointer or has the focus: nothing else may cover the window under test.

#include <windows.h>

#include <initializer_list>
#include <string>

#include "wait_until.h"

namespace windriver {

void Click(HWND target);        // left button, at the centre of target's screen rectangle
void DoubleClick(HWND target);
// screenPoint in screen coordinates; window receives the focus first and is waited for after.
void ClickAt(HWND window, POINT screenPoint);
void DoubleClickAt(HWND window, POINT screenPoint);
// A point given in window's client coordinates, e.g. a part of a control drawn without a window.
void ClickInClient(HWND window, POINT clientPoint);

// Keys go to the focused control of the foreground window; target names the window whose
// thread is waited for afterwards (and that is brought to the front first).
void PressKey(HWND target, WORD virtualKey);
// Presses the keys in order and releases them in reverse: {VK_CONTROL, 'A'}.
void KeyChord(HWND target, std::initializer_list<WORD> virtualKeys);
// Types text as characters, in any script, independent of the keyboard layout.
void TypeText(HWND target, const std::wstring& text);

// Makes window's top-level window the foreground window; false if it did not become it.
bool BringToFront(HWND window, Milliseconds timeout = Milliseconds{3000});
// Waits until the thread that owns window has handled the input and messages sent to it so far;
// false if it did not answer within timeout.
bool WaitForIdle(HWND window, Milliseconds timeout = kDefaultTimeout);

}  // namespace windriver
