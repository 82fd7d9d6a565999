/*
 * Wraps CreateProcessW in a loop of at most two attempts.
 */
#include "process_start.h"

BOOL StartProcess(const wchar_t* application, wchar_t* commandLine, BOOL inheritHandles, DWORD flags,
                  const wchar_t* currentFolder, STARTUPINFOW* startup, PROCESS_INFORMATION* started) {
  for (int attempt = 0;; ++attempt) {
    if (CreateProcessW(application, commandLine, nullptr, nullptr, inheritHandles, flags, nullptr, currentFolder,
                       startup, started)) {
      return TRUE;
    }
    // attempt is 0, then 1. Any other error returns at once, leaving GetLastError as
    // CreateProcessW set it.
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 1) return FALSE;
  }
}
