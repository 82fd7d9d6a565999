#pragma once
// The installer run from the command line as a script runs it, watched for any window.

#include <windows.h>

#include <optional>
#include <string>

struct SilentRun {
  std::optional<DWORD> exitCode;  // nothing when it did not end in time
  bool windowAppeared = false;    // any top-level window of the program, shown or not
  std::string standardError;      // what it wrote there
};

// Starts exe with the arguments in startFolder, its standard error going to errorFile, and
// watches for a window of it until it ends.
SilentRun RunWithoutWindows(const std::wstring& exe, const std::wstring& startFolder, const std::wstring& arguments,
                            const std::wstring& errorFile);
