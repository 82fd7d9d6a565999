/*
 * Fills a drop-down list with the drives present when it is constructed, and converts between its
 * lower-case entries and drive letters.
 */
#include "drive_list.h"

#include <cwchar>
#include <cwctype>
#include <iterator>
#include <string>

namespace toolkit {

std::unique_ptr<Control> DriveList::Create(const ControlRow& row, HWND parent, HFONT font) {
  return std::make_unique<DriveList>(CreateComboBox(row, parent, font), row);
}

DriveList::DriveList(HWND comboBox, const ControlRow& row) : DropDownList(comboBox, row) {
  // Each drive takes four characters, such as "C:\" and its null; 26 of them and a final null make
  // 105.
  wchar_t drives[4 * 26 + 1] = {};
  const DWORD length = GetLogicalDriveStringsW(static_cast<DWORD>(std::size(drives) - 1), drives);
  for (const wchar_t* drive = drives; drive < drives + length && *drive; drive += std::wcslen(drive) + 1) {
    Add({static_cast<wchar_t>(std::towlower(drive[0])), L':'});
  }
}

wchar_t DriveList::Drive() const {
  const std::wstring item = SelectedText();
  return item.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(item[0]));
}

void DriveList::SetDrive(wchar_t letter) {
  const wchar_t prefix[3] = {static_cast<wchar_t>(std::towlower(letter)), L':', L'\0'};
  // The search starts at the top and ignores case; an absent drive clears the selection.
  const LRESULT index =
      SendMessageW(Handle(), CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix));
  SetItemIndex(index == CB_ERR ? -1 : static_cast<int>(index));
}

}  // namespace toolkit
