#include "drive_list.h"

#include <cctype>
#include <string>

namespace toolkit {

DriveList::DriveList(HWND comboBox, const ControlRow& row) : DropDownList(comboBox, row) {
  char drives[4 * 26 + 1] = {};
  const DWORD length = GetLogicalDriveStringsA(sizeof drives - 1, drives);
  for (const char* drive = drives; drive < drives + length && *drive; drive += std::string(drive).size() + 1) {
    const char item[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0]))), ':', '\0'};
    Add(item);
  }
}

char DriveList::Drive() const {
  const int index = ItemIndex();
  if (index < 0) return '\0';
  char item[64] = {};
  if (SendMessageA(Handle(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0) >= static_cast<LRESULT>(sizeof item)) return '\0';
  SendMessageA(Handle(), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item));
  return static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
}

void DriveList::SetDrive(char letter) {
  const char prefix[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(letter))), ':', '\0'};
  const LRESULT index = SendMessageA(Handle(), CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(prefix));
  SetItemIndex(index == CB_ERR ? -1 : static_cast<int>(index));
}

}  // namespace toolkit
