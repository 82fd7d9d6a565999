/*
 * Reads the state of another process's controls by sending them standard window messages and
 * turning the answers into strings, indexes and rectangles. Those messages go through Ask, which
 * limits the wait and throws when no answer comes; geometry, visibility, enabled state and focus
 * come from direct system calls. A text takes two messages, one for its length and one for its
 * characters, and a list repeats that pair for each index. Nothing is cached, so a control that
 * changes between two messages can give a mixed result.
 */
#include "control_reading.h"

#include <algorithm>
#include <stdexcept>

#include "win32/wide_text.h"
#include "window_search.h"

namespace windriver {
namespace {

constexpr UINT kReplyTimeoutMs = 5000;
// Extra characters beyond the reported length: lengths of wide and 8-bit texts can differ.
constexpr std::size_t kSpareRoom = 64;

// The return value of SendMessageTimeoutW tells only whether the window answered; the answer
// itself lands in result. An answer of 0 is therefore valid and does not throw.
LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kReplyTimeoutMs,
                           &result))
    throw std::runtime_error("No answer to message " + std::to_string(message) + " from a " +
                             win32::Utf8FromWide(ClassName(window)) + " window");
  // Signed again, so that CB_ERR and LB_ERR (-1) reach the callers' checks for negative values.
  return static_cast<LRESULT>(result);
}

// Reads a text whose length lengthMessage reports, through textMessage into a wide buffer.
std::wstring ReadWide(HWND window, UINT lengthMessage, UINT textMessage, WPARAM index,
                      bool bufferSizeInWParam) {
  // WM_GETTEXT takes the buffer size in wParam, while the list and combo messages take the item
  // index there.
  const LRESULT length = Ask(window, lengthMessage, bufferSizeInWParam ? 0 : index, 0);
  if (length < 0) return {};
  // A reported length of 5 gives 69 characters; the resize below cuts the unused rest.
  std::wstring buffer(static_cast<std::size_t>(length) + kSpareRoom, L'\0');
  const LRESULT copied =
      Ask(window, textMessage, bufferSizeInWParam ? buffer.size() : index,
          reinterpret_cast<LPARAM>(buffer.data()));
  if (copied < 0) return {};
  buffer.resize(std::min<std::size_t>(static_cast<std::size_t>(copied), buffer.size()));
  return buffer;
}

// Every item of a combo box or list box, by that control's count, length and text messages.
std::vector<std::wstring> ReadItems(HWND control, UINT countMessage, UINT lengthMessage, UINT textMessage) {
  std::vector<std::wstring> items;
  // An error answer is negative, so the loop does not run and the list comes back empty.
  const LRESULT count = Ask(control, countMessage, 0, 0);
  for (LRESULT i = 0; i < count; ++i) items.push_back(ReadWide(control, lengthMessage, textMessage, i, false));
  return items;
}

}  // namespace

std::wstring Text(HWND window) {
  return ReadWide(window, WM_GETTEXTLENGTH, WM_GETTEXT, 0, true);
}

std::vector<std::wstring> ComboItems(HWND combo) {
  return ReadItems(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int ComboSelection(HWND combo) { return static_cast<int>(Ask(combo, CB_GETCURSEL, 0, 0)); }

std::wstring ComboSelectedText(HWND combo) {
  const int selection = ComboSelection(combo);
  return selection < 0 ? std::wstring() : ReadWide(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, selection, false);
}

std::vector<std::wstring> ListItems(HWND listBox) {
  return ReadItems(listBox, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

int ListSelection(HWND listBox) { return static_cast<int>(Ask(listBox, LB_GETCURSEL, 0, 0)); }

RECT ListItemScreenRect(HWND listBox, int index) {
  // From plain numbers, not LB_GETITEMRECT, whose RECT would have to travel between processes;
  // every item of a fixed-height list has the same height.
  const LRESULT height = Ask(listBox, LB_GETITEMHEIGHT, 0, 0);
  const LRESULT top = Ask(listBox, LB_GETTOPINDEX, 0, 0);
  if (height <= 0 || top < 0) throw std::runtime_error("Cannot measure list items");
  RECT client = ClientRect(listBox);
  // Rows count from the first one scrolled into view: with height 16 and top 2, item 5 spans 48 to
  // 64. An item above the view gets negative coordinates.
  RECT item{0, static_cast<LONG>((index - top) * height), client.right,
            static_cast<LONG>((index - top + 1) * height)};
  MapWindowPoints(listBox, HWND_DESKTOP, reinterpret_cast<POINT*>(&item), 2);
  return item;
}

// A three-state box in its indeterminate state counts as not checked.
bool IsChecked(HWND button) { return Ask(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }
bool IsEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }
bool IsVisible(HWND window) { return IsWindowVisible(window) != FALSE; }

HWND FocusedControl(HWND anyWindowOfThread) {
  return FocusedControlOfThread(GetWindowThreadProcessId(anyWindowOfThread, nullptr));
}

HWND FocusedControlOfThread(DWORD threadId) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set first.
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(threadId, &info)) return nullptr;
  return info.hwndFocus;
}

RECT ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace windriver
