#include "SelectDirFrmUnit.h"

#include "resources/control_ids.h"

namespace {

using namespace toolkit;
namespace id = SelectDirFrmIds;

// Neither button answers Enter or Esc; both end the dialog by their modal result.
const FormDescription kSelectDirFrm{
    "Select folder", 303, 318, {"MS Sans Serif", 11}, Position::OwnerCenter, {
    //  id              name          kind                  parent   left top  width height text settings
    {id::Drive,      "Drive",      Kind::DriveList,      nullptr, 10,  10,  286,  19},
    {id::FolderList, "FolderList", Kind::FolderTreeList, nullptr, 10,  35,  286,  240},
    {id::SelectBtn,  "SelectBtn",  Kind::Button,         nullptr, 130, 284, 80,   25, "Select", kModalOk},
    {id::CloseBtn,   "CloseBtn",   Kind::Button,         nullptr, 220, 284, 75,   25, "Close", kModalCancel},
}};

}  // namespace

TSelectDirFrm::TSelectDirFrm(const toolkit::Form& owner)
    : Form(kSelectDirFrm, &owner), Drive(Find<DriveList>("Drive")), FolderList(Find<FolderTreeList>("FolderList")) {
  Drive.OnChange = [this] { DriveChange(); };
}

void TSelectDirFrm::DriveChange() { FolderList.SetDrive(Drive.Drive()); }
