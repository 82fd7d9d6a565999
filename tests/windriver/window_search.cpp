/*
 * Finds windows by taking a fresh snapshot of handles from the system's enumeration and returning
 * the first one that passes a test. The Find functions differ only in the snapshot they take and
 * the predicate they hand to FirstOf. The waiting ones repeat such a search through WaitUntil
 * until it yields a handle. Nothing is cached between calls, so a returned handle is only as
 * current as the moment it was found.
 */
#include "window_search.h"

#include <algorithm>
#include <iterator>

#include "control_reading.h"

namespace windriver {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kMessageBoxTextId = 0xFFFF;

// Drops each ampersand and keeps the character after it: "Save && E&xit" becomes "Save & Exit". An
// ampersand at the very end has nothing to mark and stays.
std::wstring WithoutMnemonics(const std::wstring& text) {
  std::wstring plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'&' && i + 1 < text.size()) ++i;  // "&&" stands for one "&"
    plain += text[i];
  }
  return plain;
}

// Only the window's text is stripped, not wanted: a button "&Next" matches "&Next" and "Next", but
// a button "Next" does not match "&Next".
bool TextMatches(HWND window, const std::wstring& wanted) {
  const std::wstring text = Text(window);
  return text == wanted || WithoutMnemonics(text) == wanted;
}

bool SameClass(HWND window, const std::wstring& className) {
  return lstrcmpiW(ClassName(window).c_str(), className.c_str()) == 0;
}

template <typename Predicate>
HWND FirstOf(const std::vector<HWND>& windows, Predicate predicate) {
  const auto found = std::find_if(windows.begin(), windows.end(), predicate);
  return found == windows.end() ? nullptr : *found;
}

// The lambda stores each result in found, so after a timeout it still holds the last failed
// search's nullptr and WaitUntil's own result can be ignored.
HWND WaitForWindow(const std::function<HWND()>& find, Milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = find()) != nullptr; }, timeout);
  return found;
}

// Carries the filter in and the matches out through the single LPARAM that an enumeration callback
// receives.
struct ProcessWindows {
  DWORD processId;
  bool visibleOnly;
  std::vector<HWND> found;
};

// Enumeration callbacks are stdcall on i686, which lambdas cannot be.
BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ProcessWindows*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && (!search.visibleOnly || IsWindowVisible(window))) search.found.push_back(window);
  // Returning FALSE would end the enumeration early, so windows of other processes are skipped
  // with TRUE as well.
  return TRUE;
}

std::vector<HWND> ProcessTopLevelWindows(DWORD processId, bool visibleOnly) {
  ProcessWindows search{processId, visibleOnly, {}};
  // EnumWindows returns only after the last callback, so passing the address of a local is sound.
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) { return ProcessTopLevelWindows(processId, true); }

std::vector<HWND> AllTopLevelWindows(DWORD processId) { return ProcessTopLevelWindows(processId, false); }

HWND FindTopLevel(DWORD processId, const std::wstring& caption) {
  return FirstOf(TopLevelWindows(processId), [&](HWND w) { return TextMatches(w, caption); });
}

HWND WaitForTopLevel(DWORD processId, const std::wstring& caption, Milliseconds timeout) {
  return WaitForWindow([&] { return FindTopLevel(processId, caption); }, timeout);
}

// EnumChildWindows walks into grandchildren by itself, so the callback needs no recursion. The
// parent must not be null: the system would then list top-level windows instead.
std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

// IDs need not be unique across nested dialogs; the first match in enumeration order wins.
HWND FindChildById(HWND parent, int controlId) {
  return FirstOf(Descendants(parent), [&](HWND w) { return ControlId(w) == controlId; });
}

HWND FindChildByText(HWND parent, const std::wstring& text) {
  return FirstOf(Descendants(parent), [&](HWND w) { return TextMatches(w, text); });
}

HWND FindVisibleChildByText(HWND parent, const std::wstring& text) {
  return FirstOf(Descendants(parent),
                 [&](HWND w) { return IsWindowVisible(w) && TextMatches(w, text); });
}

HWND FindChildByClassAndText(HWND parent, const std::wstring& className, const std::wstring& text) {
  return FirstOf(Descendants(parent),
                 [&](HWND w) { return SameClass(w, className) && TextMatches(w, text); });
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // GetClassNameW returns 0 on failure, for instance when the window has been destroyed meanwhile;
  // the result is then an empty string, which matches no real class.
  return std::wstring(name, length > 0 ? length : 0);
}

int ControlId(HWND window) { return GetDlgCtrlID(window); }

// Ordinary dialogs share this class, so with several open the first one enumerated is returned,
// whether or not MessageBox made it.
HWND FindMessageBox(DWORD processId) {
  return FirstOf(TopLevelWindows(processId), [](HWND w) { return SameClass(w, kDialogClass); });
}

HWND WaitForMessageBox(DWORD processId, Milliseconds timeout) {
  return WaitForWindow([&] { return FindMessageBox(processId); }, timeout);
}

std::wstring MessageBoxText(HWND messageBox) {
  // GetDlgItem looks at direct children only. A dialog without this control gives an empty string
  // rather than an error.
  const HWND text = GetDlgItem(messageBox, kMessageBoxTextId);
  return text ? Text(text) : std::wstring();
}

std::vector<HWND> MessageBoxButtons(HWND messageBox) {
  std::vector<HWND> buttons;
  for (HWND child : Descendants(messageBox))
    if (SameClass(child, L"Button") && IsWindowVisible(child)) buttons.push_back(child);
  return buttons;
}

}  // namespace windriver
