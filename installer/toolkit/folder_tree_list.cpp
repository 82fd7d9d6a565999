/*
 * Shows a folder's ancestors, the folder itself and its visible sub-folders in an owner-drawn list
 * box, and moves to another folder when a row is opened. OpenDirectory is the one place that
 * changes the rows: it lists the folder, rebuilds rows_ and refills the list box in the same
 * order. Drawing and opening then use a list index directly as an index into rows_, with openRow_
 * dividing the path from the sub-folders. A double-click arrives through Notify and Enter through
 * the subclass procedure ListProc; both lead to OpenHighlighted.
 */
#include "folder_tree_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>
#include <stdexcept>

#include "application.h"
#include "folder_path.h"
#include "font.h"
#include "win32/find_enumeration.h"
#include "win32/long_path.h"
#include "win32/system_text.h"
#include "win32/wide_text.h"

namespace toolkit {
namespace {

// A row holds the 12-pixel folder glyph with 2 pixels above and below it, and the font's text.
constexpr int kItemHeight = 16;
// Each level steps in by less than the glyph's width, so that deep paths keep room for names.
constexpr int kIndent = 10;
// The ID and ListProc together identify the subclass, so installing and removing must use the same
// pair.
constexpr UINT_PTR kSubclassId = 1;

// The system's own words: they tell the user why (no access, no such folder, a drive not ready).
std::runtime_error IoError(DWORD code) {
  return std::runtime_error(win32::Utf8FromWide(win32::SystemErrorText(code)));
}

// A path from a call that, given too small a buffer, returns the size it needs, null included:
// current folders and full paths have no length limit.
template <class Call>
std::wstring PathFromSystem(Call call) {
  DWORD needed = call(0, nullptr);
  for (;;) {
    if (needed == 0) throw IoError(GetLastError());
    std::wstring path(needed, L'\0');
    const DWORD length = call(needed, path.data());
    if (length == 0) throw IoError(GetLastError());
    // On success the length leaves out the null: "C:\Temp" needs 8 and returns 7. A result of 8 or
    // more is a new required size, so the loop tries again with that.
    if (length < needed) {
      path.resize(length);
      return win32::DisplayPath(path);
    }
    needed = length;  // it grew in between
  }
}

std::wstring ProcessCurrentFolder() {
  return PathFromSystem([](DWORD size, wchar_t* buffer) { return GetCurrentDirectoryW(size, buffer); });
}

bool NameBefore(const std::wstring& a, const std::wstring& b) {
  // Equal names must give false, as std::sort requires a strict order.
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) == CSTR_LESS_THAN;
}

// Visible sub-folders, sorted by name without regard to case.
std::vector<std::wstring> SubFolders(const std::wstring& folder) {
  std::vector<std::wstring> names;
  win32::FindEnumeration entries(SubFolderPath(folder, L"*"));
  for (; entries.Current(); entries.Next()) {
    const DWORD attributes = entries.Current()->dwFileAttributes;
    if (entries.IsFolder() && !(attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
      names.emplace_back(entries.Current()->cFileName);
    }
  }
  // Checked after the loop, so that a listing broken off midway is reported instead of shown as
  // complete.
  if (entries.Error()) throw IoError(entries.Error());
  std::sort(names.begin(), names.end(), NameBefore);
  return names;
}

void DrawFolderGlyph(HDC dc, int left, int top, bool open) {
  const win32::GdiObject fill(CreateSolidBrush(open ? RGB(255, 255, 160) : RGB(240, 208, 96)));
  const win32::GdiObject outline(CreatePen(PS_SOLID, 1, RGB(128, 96, 0)));
  // Declared after the brush and pen, these two are destroyed before them; GDI cannot properly
  // delete an object that is still selected into a device context.
  SelectedObject brush(dc, fill.Get());
  SelectedObject pen(dc, outline.Get());
  // The small tab is drawn first and the body then covers its lower edge.
  Rectangle(dc, left, top + 1, left + 6, top + 4);
  Rectangle(dc, left, top + 3, left + 14, top + 12);
}

}  // namespace

std::unique_ptr<Control> FolderTreeList::Create(const ControlRow& row, HWND parent, HFONT font) {
  const HWND window = CreateControlWindow(
      row, parent, font, L"LISTBOX",
      LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
      WS_EX_CLIENTEDGE, RowBox(row, parent));
  return std::make_unique<FolderTreeList>(window, row);
}

FolderTreeList::FolderTreeList(HWND listBox, const ControlRow& row) : Control(listBox, row) {
  SendMessageW(listBox, LB_SETITEMHEIGHT, 0, kItemHeight);
  // This can throw, and the destructor would not run then. The subclass is therefore installed
  // last, so that the window never keeps a pointer to an object that failed to construct.
  OpenDirectory(ProcessCurrentFolder());
  SetWindowSubclass(listBox, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

FolderTreeList::~FolderTreeList() {
  // The window may already have been destroyed along with its parent.
  if (IsWindow(Handle())) RemoveWindowSubclass(Handle(), ListProc, kSubclassId);
}

void FolderTreeList::OpenDirectory(const std::wstring& path) {
  const std::wstring shown = win32::DisplayPath(path);
  std::vector<std::wstring> levels = FolderLevels(shown);
  const std::vector<std::wstring> subFolders = SubFolders(shown);  // may throw: keep the old folder
  rows_.clear();
  for (std::size_t level = 0; level < levels.size(); ++level) {
    // For "D:\A\B" with sub-folders X and Y the rows are "D:\" at level 0, A at 1, B at 2, and X
    // and Y both at 3; openRow_ is 2.
    rows_.push_back({std::move(levels[level]), static_cast<int>(level)});
  }
  openRow_ = rows_.size() - 1;
  for (const std::wstring& name : subFolders) rows_.push_back({name, static_cast<int>(openRow_ + 1)});
  directory_ = shown;

  const HWND list = Handle();
  // Painting is off while the list is refilled, to avoid flicker. Turning it on again repaints
  // nothing by itself, hence the InvalidateRect at the end.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const Entry& row : rows_) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name.c_str()));
  SendMessageW(list, LB_SETCURSEL, openRow_, 0);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void FolderTreeList::SetDrive(wchar_t letter) {
  if (directory_.size() >= 2 && directory_[1] == L':' && std::towupper(directory_[0]) == std::towupper(letter)) return;
  // Without a backslash, "D:" resolves to the drive's current folder; "D:\" would give its root.
  const wchar_t drive[3] = {letter, L':', L'\0'};
  OpenDirectory(PathFromSystem(
      [&drive](DWORD size, wchar_t* buffer) { return GetFullPathNameW(drive, size, buffer, nullptr); }));
}

std::wstring FolderTreeList::PathOfRow(std::size_t row) const {
  // Rows below the open one are its direct sub-folders. The others form a chain from the root, so
  // row 1 of "D:\", A, B gives "D:\A". The caller must pass a valid row.
  if (row > openRow_) return SubFolderPath(directory_, rows_[row].name);
  std::wstring path = rows_[0].name;
  for (std::size_t level = 1; level <= row; ++level) path = SubFolderPath(path, rows_[level].name);
  return path;
}

void FolderTreeList::OpenHighlighted() {
  const LRESULT row = SendMessageW(Handle(), LB_GETCURSEL, 0, 0);
  // LB_GETCURSEL gives a negative value when nothing is highlighted.
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  OpenDirectory(PathOfRow(static_cast<std::size_t>(row)));
}

void FolderTreeList::Notify(int code) {
  if (code == LBN_DBLCLK) OpenHighlighted();
}

void FolderTreeList::DrawItem(const DRAWITEMSTRUCT& item) {
  // An empty list box that has the focus asks for item -1.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows_.size()) return;
  const Entry& row = rows_[item.itemID];
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // At level 2 the glyph starts 2 + 2 * 10 = 22 pixels in and the text at 40, which leaves 4
  // pixels after the 14-pixel glyph.
  const int left = item.rcItem.left + 2 + row.level * kIndent;
  // Ancestors and the open folder get the open colour, sub-folders the closed one.
  DrawFolderGlyph(dc, left, item.rcItem.top + 2, item.itemID <= openRow_);
  RECT text = item.rcItem;
  text.left = left + 18;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextW(dc, row.name.c_str(), static_cast<int>(row.name.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The focus rectangle is drawn by inverting pixels, so it has to come after the background and
  // text.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

LRESULT CALLBACK FolderTreeList::ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  auto* list = reinterpret_cast<FolderTreeList*>(self);
  // A null lParam is a general query about the control, with no particular key to claim.
  if (message == WM_GETDLGCODE && lParam) {
    const MSG* pending = reinterpret_cast<const MSG*>(lParam);
    // Enter opens the highlighted row instead of reaching the form.
    if (pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) {
      return DefSubclassProc(window, message, wParam, lParam) | DLGC_WANTMESSAGE;
    }
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    // This call comes from the window procedure and not through Notify, so errors have to be shown
    // here.
    Application::Guard([list] { list->OpenHighlighted(); });
    return 0;
  }
  // Translating the key press also produces this character, which the list box would otherwise
  // take as typed search text.
  if (message == WM_CHAR && wParam == L'\r') return 0;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace toolkit
