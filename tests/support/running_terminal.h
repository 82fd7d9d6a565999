#pragma once
// A terminal left running: the idle program copied to <folder>\terminal.exe and started there.
// It ends when told to, or, like any launched program, when its owner goes.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "handles.h"
#include "launched_program.h"

// How the idle program acts like a terminal (idle_program.cpp): with any of these it has a window.
struct TerminalActing {
  std::wstring record;  // each start appends "<current folder>|<command line>" here
  std::wstring chart;   // written back (kWrittenBackLine inserted) when it is asked to close
  bool ignoreClose = false;
  std::wstring arguments;  // more of its command line, such as /portable
  DWORD closesAfterMs = 0;  // asked to close, it ends this much later
  std::wstring library;     // loaded at each start when it is there, as an expert loads its DLL
};

// The line a terminal-like idle program writes into its chart when it closes.
inline constexpr char kWrittenBackLine[] = "written_back_on_close=1";

class RunningTerminal {
 public:
  // Returns once the program runs; throws std::runtime_error when it does not start in time.
  explicit RunningTerminal(const std::wstring& folder);
  explicit RunningTerminal(const std::string& folder);  // a folder named in the ANSI code page
  RunningTerminal(const std::wstring& folder, const TerminalActing& acting);

  DWORD ProcessId() const { return program_.ProcessId(); }
  bool IsRunning() const { return program_.IsRunning(); }
  // Tells it to end and waits: its exit code (0 when it ended as told), nothing if it still runs.
  // Also ends a copy started again with the same command line.
  std::optional<DWORD> End();

  // Each start the record file tells of: the current folder and the command line.
  struct Start {
    std::wstring folder;
    std::wstring commandLine;
  };
  static std::vector<Start> RecordedStarts(const std::wstring& record);

 private:
  RunningTerminal(const std::wstring& folder, const TerminalActing* acting);

  // Declared before the program: its command line names the events.
  std::string readyName_;
  std::string endName_;
  UniqueHandle ready_;
  UniqueHandle end_;
  windriver::LaunchedProgram program_;
};
