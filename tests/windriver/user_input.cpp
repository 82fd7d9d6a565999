#include "user_input.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "system_error_text.h"

namespace windriver {
namespace {

using Clock = std::chrono::steady_clock;

POINT Centre(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// 0..65535 over the virtual desktop: pixel = coordinate * size / 65536, so round up.
LONG Normalised(LONG pixel, int origin, int size) {
  const long long offset = static_cast<long long>(pixel) - origin;
  const long long value = (offset * 65536 + size - 1) / size;
  return static_cast<LONG>(std::clamp<long long>(value, 0, 65535));
}

// Every event carries the position: a late pointer event from X can move the cursor between
// separate events.
INPUT MouseEvent(POINT screenPoint, DWORD buttonFlags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Normalised(screenPoint.x, GetSystemMetrics(SM_XVIRTUALSCREEN),
                           GetSystemMetrics(SM_CXVIRTUALSCREEN));
  input.mi.dy = Normalised(screenPoint.y, GetSystemMetrics(SM_YVIRTUALSCREEN),
                           GetSystemMetrics(SM_CYVIRTUALSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | buttonFlags;
  return input;
}

INPUT KeyEvent(WORD virtualKey, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT CharacterEvent(wchar_t character, bool release) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = character;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (release ? KEYEVENTF_KEYUP : 0);
  return input;
}

void Send(std::vector<INPUT> inputs) {
  if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size())
    throw std::runtime_error(SystemErrorText("SendInput"));
}

void Clicks(HWND window, POINT screenPoint, int count) {
  BringToFront(window);
  std::vector<INPUT> inputs{MouseEvent(screenPoint, 0)};
  for (int i = 0; i < count; ++i) {
    inputs.push_back(MouseEvent(screenPoint, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseEvent(screenPoint, MOUSEEVENTF_LEFTUP));
  }
  Send(inputs);
  WaitForIdle(window);
}

BOOL CALLBACK TakeFirstVisible(HWND window, LPARAM found) {
  if (!IsWindowVisible(window)) return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// A visible window of the thread: input often hides or destroys the window it went to.
HWND VisibleWindowOfThread(DWORD threadId, HWND preferred) {
  if (IsWindow(preferred) && IsWindowVisible(preferred)) return preferred;
  HWND found = nullptr;
  EnumThreadWindows(threadId, TakeFirstVisible, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The thread repaints a window only when no sent, posted or input message is waiting for it,
// so once an invalidated window is valid again, all input queued before has been handled.
// (A sent message would not do: those go before input.) Destroyed windows are replaced by
// another of the thread; a thread without visible windows has nothing left to wait for.
bool WaitForRepaint(DWORD threadId, HWND window, Clock::time_point deadline) {
  HWND target = nullptr;
  for (;;) {
    if (!IsWindow(target) || !IsWindowVisible(target)) {
      target = VisibleWindowOfThread(threadId, window);
      if (!target) return true;
      InvalidateRect(target, nullptr, FALSE);
    }
    if (!GetUpdateRect(target, nullptr, FALSE)) return true;
    if (Clock::now() >= deadline) return false;
    Sleep(5);
  }
}

void Keys(HWND target, std::vector<INPUT> inputs) {
  BringToFront(target);
  Send(std::move(inputs));
  WaitForIdle(target);
}

}  // namespace

void Click(HWND target) { Clicks(target, Centre(target), 1); }
void DoubleClick(HWND target) { Clicks(target, Centre(target), 2); }
void ClickAt(HWND window, POINT screenPoint) { Clicks(window, screenPoint, 1); }
void DoubleClickAt(HWND window, POINT screenPoint) { Clicks(window, screenPoint, 2); }

void ClickInClient(HWND window, POINT clientPoint) {
  ClientToScreen(window, &clientPoint);
  Clicks(window, clientPoint, 1);
}

void PressKey(HWND target, WORD virtualKey) {
  Keys(target, {KeyEvent(virtualKey, false), KeyEvent(virtualKey, true)});
}

void KeyChord(HWND target, std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(KeyEvent(key, false));
  for (auto key = std::rbegin(virtualKeys); key != std::rend(virtualKeys); ++key)
    inputs.push_back(KeyEvent(*key, true));
  Keys(target, std::move(inputs));
}

void TypeText(HWND target, const std::wstring& text) {
  if (text.empty()) return;
  std::vector<INPUT> inputs;
  for (wchar_t character : text) {
    inputs.push_back(CharacterEvent(character, false));
    inputs.push_back(CharacterEvent(character, true));
  }
  Keys(target, std::move(inputs));
}

bool BringToFront(HWND window, Milliseconds timeout) {
  const HWND root = GetAncestor(window, GA_ROOT);
  if (!root) return false;
  if (GetForegroundWindow() == root) return true;
  SetForegroundWindow(root);
  return WaitUntil([root] { return GetForegroundWindow() == root; }, timeout);
}

bool WaitForIdle(HWND window, Milliseconds timeout) {
  // Twice: handling the input may queue more of it (a click that moves the focus).
  const DWORD threadId = GetWindowThreadProcessId(window, nullptr);
  const auto deadline = Clock::now() + timeout;
  return WaitForRepaint(threadId, window, deadline) && WaitForRepaint(threadId, window, deadline);
}

}  // namespace windriver
