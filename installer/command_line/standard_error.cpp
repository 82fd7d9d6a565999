/*
 * Best effort: the result of the write is dropped, so a caller never learns whether its line
 * arrived.
 */
#include "standard_error.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace installer {

void TellStandardError(const std::wstring& text) {
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  if (error == nullptr || error == INVALID_HANDLE_VALUE) return;
  const DWORD type = GetFileType(error);
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) return;
  const std::string line = win32::Utf8FromWide(text) + "\r\n";
  // WriteFile demands a place for the count when no OVERLAPPED is passed.
  DWORD written = 0;
  WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace installer
