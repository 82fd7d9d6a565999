#pragma once
// A pick-only list of the machine's drives, shown as "c:".

#include "drop_down_list.h"

namespace toolkit {

class DriveList : public DropDownList {
 public:
  DriveList(HWND comboBox, const ControlRow& row);

  char Drive() const;  // upper case; '\0' when none is selected
  void SetDrive(char letter);
};

}  // namespace toolkit
