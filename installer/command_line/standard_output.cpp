/*
 * Sends a whole text as UTF-8, in as many writes as it takes; having nowhere to write counts as
 * success.
 */
#include "standard_output.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace installer {

bool WriteStandardOutput(const std::wstring& text) {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (output == nullptr || output == INVALID_HANDLE_VALUE) return true;
  const DWORD type = GetFileType(output);
  if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE) return true;
  const std::string bytes = win32::Utf8FromWide(text);
  // A pipe takes what its buffer holds at a time.
  for (std::size_t done = 0; done < bytes.size();) {
    DWORD written = 0;
    // A write that succeeds but takes no bytes would leave done where it was and loop for ever, so
    // it counts as failed.
    if (!WriteFile(output, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written, nullptr) ||
        written == 0)
      return false;
    done += written;
  }
  return true;
}

}  // namespace installer
