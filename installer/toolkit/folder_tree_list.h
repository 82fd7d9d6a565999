#pragma once
// A list box showing the open folder's ancestors, the open folder and its sub-folders, indented.
// A row is opened by double-click or Enter; a highlight alone opens nothing. Folders of any
// depth open, and names show as the file system holds them, in any script.

#include <memory>
#include <string>
#include <vector>

#include "control.h"

namespace toolkit {

class FolderTreeList : public Control {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  // Opens the process's current folder.
  FolderTreeList(HWND listBox, const ControlRow& row);
  ~FolderTreeList() override;

  // The open folder as a full path, as users write it (no "\\?\"): a root keeps its backslash,
  // other folders have none.
  const std::wstring& Directory() const { return directory_; }

  // Throws std::runtime_error with the system's text (UTF-8) and keeps the open folder when it
  // cannot list it.
  void OpenDirectory(const std::wstring& path);

  // Opens the drive's current folder for this process, unless the open folder is on that drive.
  void SetDrive(wchar_t letter);

  bool TakesFocus() const override { return true; }
  void Notify(int code) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  struct Entry {
    std::wstring name;
    int level;
  };

  static LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  void OpenHighlighted();
  std::wstring PathOfRow(std::size_t row) const;

  std::wstring directory_;
  std::vector<Entry> rows_;
  std::size_t openRow_ = 0;
};

namespace Kind {
inline constexpr ControlKind FolderTreeList{&toolkit::FolderTreeList::Create};
}  // namespace Kind

}  // namespace toolkit
