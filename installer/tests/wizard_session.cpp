/*
 * Drives a running installer the way a user would: it finds windows by title or control id, clicks
 * them and waits for the visible result. A missing window or a wait that runs out becomes a
 * std::runtime_error saying what was expected, so a test stops at the step that failed.
 * OpenFolderDialog stores the dialog's handle, and the methods for its controls and rows rely on
 * it, so it has to come before them.
 */
#include "wizard_session.h"

#include <algorithm>
#include <stdexcept>

#include "resources/control_ids.h"
#include "win32/wide_text.h"

using namespace windriver;

namespace {

// Passes a found window straight through, so that lookups can be wrapped in place, even in the
// constructor's initializer list.
HWND Required(HWND window, const std::string& what) {
  if (!window) throw std::runtime_error("not found: " + what);
  return window;
}

bool HasVisibleIcon(HWND messageBox) {
  for (HWND child : Descendants(messageBox)) {
    // The static control's type is a number in the low style bits, not a set of flags: SS_CENTER
    // is 1 and SS_ICON is 3, so a plain bit test would take centred text for an icon.
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (ClassName(child) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && IsVisible(child) &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

// main_ is found through program_'s process id, so program_ has to stay declared before it in the
// class.
WizardSession::WizardSession(const std::wstring& exe, const std::wstring& currentFolder)
    : program_(exe, currentFolder),
      main_(Required(WaitForTopLevel(program_.ProcessId(), L"Installer"), "main window")) {
  WaitForIdle(main_);
}

HWND WizardSession::Control(int id) const { return Required(FindChildById(main_, id), "control " + std::to_string(id)); }

HWND WizardSession::DialogControl(int id) const {
  return Required(FindChildById(FolderDialog(), id), "dialog control " + std::to_string(id));
}

HWND WizardSession::Focused() const { return FocusedControl(main_); }

bool WizardSession::PageShown(int pageId) const { return IsVisible(Control(pageId)); }

// The qualifier is needed because this member hides the windriver function of the same name.
void WizardSession::Click(int id) { windriver::Click(Control(id)); }

void WizardSession::NextToOptions() {
  Click(MainFormIds::NextBtn1);
  if (!WaitUntil([this] { return PageShown(MainFormIds::Page2); })) throw std::runtime_error("page 2 not shown");
}

HWND WizardSession::OpenFolderDialog(int pickButtonId) {
  Click(pickButtonId);
  dialog_ = Required(WaitForTopLevel(program_.ProcessId(), L"Select folder"), "folder dialog");
  WaitForIdle(dialog_);
  return dialog_;
}

HWND WizardSession::FolderDialog() const { return Required(dialog_, "folder dialog"); }

std::vector<std::wstring> WizardSession::FolderRows() const {
  return ListItems(DialogControl(SelectDirFrmIds::FolderList));
}

namespace {

RECT RowRect(HWND list, const std::vector<std::wstring>& rows, const std::wstring& name) {
  const auto row = std::find(rows.begin(), rows.end(), name);
  if (row == rows.end()) throw std::runtime_error("no folder row " + win32::Utf8FromWide(name));
  // The position in rows serves as the list index, so rows must come from this list as it stands;
  // of two equal names the first is taken.
  return ListItemScreenRect(list, static_cast<int>(row - rows.begin()));
}

POINT Centre(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

}  // namespace

void WizardSession::OpenRow(const std::wstring& name) {
  const HWND list = DialogControl(SelectDirFrmIds::FolderList);
  const RECT rect = RowRect(list, FolderRows(), name);
  // The row's centre lies inside the row whatever its indent and the length of its name.
  DoubleClickAt(list, Centre(rect));
}

void WizardSession::HighlightRow(const std::wstring& name) {
  const HWND list = DialogControl(SelectDirFrmIds::FolderList);
  ClickAt(list, Centre(RowRect(list, FolderRows(), name)));
}

void WizardSession::CloseFolderDialog(int buttonId) {
  windriver::Click(DialogControl(buttonId));
  if (!WaitUntil([this] { return !IsVisible(FolderDialog()); })) throw std::runtime_error("folder dialog stays open");
  WaitForIdle(main_);
}

void WizardSession::PickFolder(int pickButtonId, const std::vector<std::wstring>& rows) {
  OpenFolderDialog(pickButtonId);
  for (const std::wstring& row : rows) OpenRow(row);
  CloseFolderDialog(SelectDirFrmIds::SelectBtn);
}

HWND WizardSession::AwaitMessageBox() const {
  const HWND box = Required(WaitForMessageBox(program_.ProcessId()), "message box");
  WaitForIdle(box);
  return box;
}

WizardSession::Message WizardSession::TakeMessage() {
  const HWND box = AwaitMessageBox();
  // Read before Enter is pressed, since the text goes away with the box.
  Message message{MessageBoxText(box), HasVisibleIcon(box)};
  PressKey(box, VK_RETURN);
  // Unlike Answer, which watches one box, this waits until the process shows no message box at
  // all.
  if (!WaitUntil([this] { return !MessageShowing(); })) throw std::runtime_error("message box stays open");
  WaitForIdle(main_);
  return message;
}

WizardSession::Message WizardSession::Answer(bool yes) {
  const HWND box = AwaitMessageBox();
  Message message{MessageBoxText(box), HasVisibleIcon(box)};
  windriver::Click(Required(GetDlgItem(box, yes ? IDYES : IDNO), yes ? "Yes" : "No"));
  // Another message may follow at once.
  if (!WaitUntil([box] { return !IsWindow(box); })) throw std::runtime_error("question stays open");
  return message;
}

bool WizardSession::MessageShowing() const { return FindMessageBox(program_.ProcessId()) != nullptr; }
