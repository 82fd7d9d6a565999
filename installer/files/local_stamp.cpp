/*
 * Takes the local time once, to the second, and formats it through BackupStamp.
 */
#include "local_stamp.h"

#include <windows.h>

#include "core/backup_folders.h"

namespace installer {

std::wstring LocalStamp() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return BackupStamp({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond});
}

}  // namespace installer
