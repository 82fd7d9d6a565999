#pragma once
// A list box showing the open folder's ancestors, the open folder and its sub-folders, indented.
// A row is opened by double-click or Enter; a highlight alone opens nothing.

#include <string>
#include <vector>

#include "control.h"

namespace toolkit {

class FolderTreeList : public Control {
 public:
  // Opens the process's current folder.
  FolderTreeList(HWND listBox, const ControlRow& row);
  ~FolderTreeList() override;

  // The open folder, as a full path: a root keeps its backslash, other folders have none.
  const std::string& Directory() const { return directory_; }

  // Throws std::runtime_error("I/O error <code>") and keeps the open folder when it cannot list it.
  void OpenDirectory(const std::string& path);

  // Opens the drive's current folder for this process, unless the open folder is on that drive.
  void SetDrive(char letter);

  void Notify(int code) override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  struct Entry {
    std::string name;
    int level;
  };

  static LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  void OpenHighlighted();
  std::string PathOfRow(std::size_t row) const;

  std::string directory_;
  std::vector<Entry> rows_;
  std::size_t openRow_ = 0;
};

}  // namespace toolkit
