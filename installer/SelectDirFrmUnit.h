#pragma once
// The folder dialog: pick a drive, open folders, "Select" the open one.

#include <string>

#include "drive_list.h"
#include "folder_tree_list.h"
#include "form.h"

class TSelectDirFrm : public toolkit::Form {
 public:
  explicit TSelectDirFrm(const toolkit::Form& owner);

  // The folder open in FolderList, as users write it: a drive's root keeps its backslash.
  std::wstring Directory() const { return FolderList.Directory(); }

 private:
  void DriveChange();

  toolkit::DriveList& Drive;
  toolkit::FolderTreeList& FolderList;
};
