#pragma once
// A pick-only list of the machine's drives, shown as "c:".

#include <memory>

#include "drop_down_list.h"

namespace toolkit {

class DriveList : public DropDownList {
 public:
  static std::unique_ptr<Control> Create(const ControlRow& row, HWND parent, HFONT font);
  DriveList(HWND comboBox, const ControlRow& row);

  wchar_t Drive() const;  // upper case; L'\0' when none is selected
  void SetDrive(wchar_t letter);
};

namespace Kind {
inline constexpr ControlKind DriveList{&toolkit::DriveList::Create};
}  // namespace Kind

}  // namespace toolkit
