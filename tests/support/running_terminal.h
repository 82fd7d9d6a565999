#pragma once
// A terminal left running: the idle program copied to <folder>\terminal.exe and started there.
// It ends when told to, or, like any launched program, when its owner goes.

#include <windows.h>

#include <optional>
#include <string>

#include "handles.h"
#include "launched_program.h"

class RunningTerminal {
 public:
  // Returns once the program runs; throws std::runtime_error when it does not start in time.
  explicit RunningTerminal(const std::wstring& folder);
  explicit RunningTerminal(const std::string& folder);  // a folder named in the ANSI code page

  DWORD ProcessId() const { return program_.ProcessId(); }
  // Tells it to end and waits: its exit code (0 when it ended as told), nothing if it still runs.
  std::optional<DWORD> End();

 private:
  // Declared before the program: its command line names the events.
  std::string readyName_;
  std::string endName_;
  UniqueHandle ready_;
  UniqueHandle end_;
  windriver::LaunchedProgram program_;
};
