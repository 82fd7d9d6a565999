#include "window_search.h"

#include <algorithm>

#include "control_reading.h"

namespace windriver {
namespace {

constexpr char kDialogClass[] = "#32770";
constexpr int kMessageBoxTextId = 0xFFFF;

std::string WithoutMnemonics(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" stands for one "&"
    plain += text[i];
  }
  return plain;
}

bool TextMatches(HWND window, const std::string& wanted) {
  const std::string text = Text(window);
  return text == wanted || WithoutMnemonics(text) == wanted;
}

bool SameClass(HWND window, const std::string& className) {
  return lstrcmpiA(ClassName(window).c_str(), className.c_str()) == 0;
}

template <typename Predicate>
HWND FirstOf(const std::vector<HWND>& windows, Predicate predicate) {
  const auto found = std::find_if(windows.begin(), windows.end(), predicate);
  return found == windows.end() ? nullptr : *found;
}

HWND WaitForWindow(const std::function<HWND()>& find, Milliseconds timeout) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = find()) != nullptr; }, timeout);
  return found;
}

struct ProcessWindows {
  DWORD processId;
  std::vector<HWND> found;
};

// Enumeration callbacks are stdcall on i686, which lambdas cannot be.
BOOL CALLBACK CollectProcessWindow(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<ProcessWindows*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window)) search.found.push_back(window);
  return TRUE;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM context) {
  reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId) {
  ProcessWindows search{processId, {}};
  EnumWindows(CollectProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevel(DWORD processId, const std::string& caption) {
  return FirstOf(TopLevelWindows(processId), [&](HWND w) { return TextMatches(w, caption); });
}

HWND WaitForTopLevel(DWORD processId, const std::string& caption, Milliseconds timeout) {
  return WaitForWindow([&] { return FindTopLevel(processId, caption); }, timeout);
}

std::vector<HWND> Descendants(HWND parent) {
  std::vector<HWND> found;
  EnumChildWindows(parent, CollectWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND FindChildById(HWND parent, int controlId) {
  return FirstOf(Descendants(parent), [&](HWND w) { return ControlId(w) == controlId; });
}

HWND FindChildByText(HWND parent, const std::string& text) {
  return FirstOf(Descendants(parent), [&](HWND w) { return TextMatches(w, text); });
}

HWND FindVisibleChildByText(HWND parent, const std::string& text) {
  return FirstOf(Descendants(parent),
                 [&](HWND w) { return IsWindowVisible(w) && TextMatches(w, text); });
}

HWND FindChildByClassAndText(HWND parent, const std::string& className, const std::string& text) {
  return FirstOf(Descendants(parent),
                 [&](HWND w) { return SameClass(w, className) && TextMatches(w, text); });
}

std::string ClassName(HWND window) {
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

int ControlId(HWND window) { return GetDlgCtrlID(window); }

HWND FindMessageBox(DWORD processId) {
  return FirstOf(TopLevelWindows(processId), [](HWND w) { return SameClass(w, kDialogClass); });
}

HWND WaitForMessageBox(DWORD processId, Milliseconds timeout) {
  return WaitForWindow([&] { return FindMessageBox(processId); }, timeout);
}

std::string MessageBoxText(HWND messageBox) {
  const HWND text = GetDlgItem(messageBox, kMessageBoxTextId);
  return text ? Text(text) : std::string();
}

std::vector<HWND> MessageBoxButtons(HWND messageBox) {
  std::vector<HWND> buttons;
  for (HWND child : Descendants(messageBox))
    if (SameClass(child, "Button") && IsWindowVisible(child)) buttons.push_back(child);
  return buttons;
}

}  // namespace windriver
