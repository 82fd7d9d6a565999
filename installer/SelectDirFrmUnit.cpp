#include "SelectDirFrmUnit.h"

#include "button.h"
#include "resources/control_ids.h"

namespace {

using namespace toolkit;
namespace id = SelectDirFrmIds;

// Neither button answers Enter or Esc; both end the dialog by their modal result.
const FormDescription kSelectDirFrm{
    L"Select folder", 303, 318, {L"MS Sans Serif", 11}, Position::OwnerCenter, {
    //  id              name          kind                  parent   left top  width height text settings
    {id::Drive,      "Drive",      Kind::DriveList,      kOnForm, 10,  10,  286,  19},
    {id::FolderList, "FolderList", Kind::FolderTreeList, kOnForm, 10,  35,  286,  240},
    {id::SelectBtn,  "SelectBtn",  Kind::Button,         kOnForm, 130, 284, 80,   25, L"Select", kModalOk},
    {id::CloseBtn,   "CloseBtn",   Kind::Button,         kOnForm, 220, 284, 75,   25, L"Close", kModalCancel},
}};

}  // namespace

TSelectDirFrm::TSelectDirFrm(const toolkit::Form& owner)
    : Form(kSelectDirFrm, &owner),
      Drive(Find<DriveList>(id::Drive)),
      FolderList(Find<FolderTreeList>(id::FolderList)) {
  // The drive list starts on the drive of the folder the list opened.
  if (!FolderList.Directory().empty()) Drive.SetDrive(FolderList.Directory()[0]);
  Drive.OnChange = [this] { DriveChange(); };
}

void TSelectDirFrm::DriveChange() { FolderList.SetDrive(Drive.Drive()); }
