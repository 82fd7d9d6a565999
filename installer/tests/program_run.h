#pragma once
// The installer run from the command line as a script runs it, watched for any window.

#include <windows.h>

#include <optional>
#include <string>

#include "wait_until.h"

struct SilentRun {
  std::optional<DWORD> exitCode;  // nothing when it did not end in time
  bool windowAppeared = false;    // any top-level window of the program, shown or not
  std::string standardError;      // what it wrote there
  std::string standardOutput;     // the same, when it was given a file
};

// Starts exe with the arguments in startFolder, its standard error going to errorFile and, when
// one is named, its standard output to outputFile, and watches for a window of it until it ends,
// or at most `timeout`.
SilentRun RunWithoutWindows(const std::wstring& exe, const std::wstring& startFolder, const std::wstring& arguments,
                            const std::wstring& errorFile, const std::wstring& outputFile = {},
                            windriver::Milliseconds timeout = windriver::kDefaultTimeout);

// A folder or program as a command line takes it: in double quotes.
inline std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }
