#include "folder_tree_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "application.h"
#include "folder_path.h"
#include "font.h"
#include "win32/find_enumeration.h"

namespace toolkit {
namespace {

// A row holds the 12-pixel folder glyph with 2 pixels above and below it, and the font's text.
constexpr int kItemHeight = 16;
// Each level steps in by less than the glyph's width, so that deep paths keep room for names.
constexpr int kIndent = 10;
constexpr UINT_PTR kSubclassId = 1;

std::runtime_error IoError(DWORD code) { return std::runtime_error("I/O error " + std::to_string(code)); }

std::string ProcessCurrentFolder() {
  char buffer[MAX_PATH];
  const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
  if (length == 0 || length >= MAX_PATH) throw IoError(GetLastError());
  return std::string(buffer, length);
}

// Visible sub-folders, sorted by name without regard to case.
std::vector<std::string> SubFolders(const std::string& folder) {
  std::vector<std::string> names;
  win32::FindEnumeration entries(SubFolderPath(folder, "*"));
  for (; entries.Current(); entries.Next()) {
    const WIN32_FIND_DATAA& entry = *entries.Current();
    const std::string name = entry.cFileName;
    const DWORD hidden = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(entry.dwFileAttributes & hidden) &&
        name != "." && name != "..") {
      names.push_back(name);
    }
  }
  if (entries.Error()) throw IoError(entries.Error());
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return lstrcmpiA(a.c_str(), b.c_str()) < 0; });
  return names;
}

void DrawFolderGlyph(HDC dc, int left, int top, bool open) {
  const HBRUSH fill = CreateSolidBrush(open ? RGB(255, 255, 160) : RGB(240, 208, 96));
  const HPEN outline = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
  {
    SelectedObject brush(dc, fill);
    SelectedObject pen(dc, outline);
    Rectangle(dc, left, top + 1, left + 6, top + 4);
    Rectangle(dc, left, top + 3, left + 14, top + 12);
  }
  DeleteObject(fill);
  DeleteObject(outline);
}

}  // namespace

FolderTreeList::FolderTreeList(HWND listBox, const ControlRow& row) : Control(listBox, row) {
  SendMessageA(listBox, LB_SETITEMHEIGHT, 0, kItemHeight);
  OpenDirectory(ProcessCurrentFolder());
  SetWindowSubclass(listBox, ListProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

FolderTreeList::~FolderTreeList() {
  if (IsWindow(Handle())) RemoveWindowSubclass(Handle(), ListProc, kSubclassId);
}

void FolderTreeList::OpenDirectory(const std::string& path) {
  std::vector<std::string> levels = FolderLevels(path);
  const std::vector<std::string> subFolders = SubFolders(path);  // may throw: keep the old folder
  rows_.clear();
  for (std::size_t level = 0; level < levels.size(); ++level) {
    rows_.push_back({std::move(levels[level]), static_cast<int>(level)});
  }
  openRow_ = rows_.size() - 1;
  for (const std::string& name : subFolders) rows_.push_back({name, static_cast<int>(openRow_ + 1)});
  directory_ = path;

  const HWND list = Handle();
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const Entry& row : rows_) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.name.c_str()));
  SendMessageA(list, LB_SETCURSEL, openRow_, 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void FolderTreeList::SetDrive(char letter) {
  const auto upper = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
  if (directory_.size() >= 2 && directory_[1] == ':' && upper(directory_[0]) == upper(letter)) return;
  const char drive[3] = {letter, ':', '\0'};
  char buffer[MAX_PATH];
  const DWORD length = GetFullPathNameA(drive, MAX_PATH, buffer, nullptr);
  if (length == 0 || length >= MAX_PATH) throw IoError(GetLastError());
  OpenDirectory(std::string(buffer, length));
}

std::string FolderTreeList::PathOfRow(std::size_t row) const {
  if (row > openRow_) return SubFolderPath(directory_, rows_[row].name);
  std::string path = rows_[0].name;
  for (std::size_t level = 1; level <= row; ++level) path = SubFolderPath(path, rows_[level].name);
  return path;
}

void FolderTreeList::OpenHighlighted() {
  const LRESULT row = SendMessageA(Handle(), LB_GETCURSEL, 0, 0);
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return;
  OpenDirectory(PathOfRow(static_cast<std::size_t>(row)));
}

void FolderTreeList::Notify(int code) {
  if (code == LBN_DBLCLK) OpenHighlighted();
}

void FolderTreeList::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= rows_.size()) return;
  const Entry& row = rows_[item.itemID];
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int left = item.rcItem.left + 2 + row.level * kIndent;
  DrawFolderGlyph(dc, left, item.rcItem.top + 2, item.itemID <= openRow_);
  RECT text = item.rcItem;
  text.left = left + 18;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  DrawTextA(dc, row.name.c_str(), static_cast<int>(row.name.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

LRESULT CALLBACK FolderTreeList::ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  auto* list = reinterpret_cast<FolderTreeList*>(self);
  if (message == WM_GETDLGCODE && lParam) {
    const MSG* pending = reinterpret_cast<const MSG*>(lParam);
    // Enter opens the highlighted row instead of reaching the form.
    if (pending->message == WM_KEYDOWN && pending->wParam == VK_RETURN) {
      return DefSubclassProc(window, message, wParam, lParam) | DLGC_WANTMESSAGE;
    }
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    Application::Guard([list] { list->OpenHighlighted(); });
    return 0;
  }
  if (message == WM_CHAR && wParam == '\r') return 0;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace toolkit
