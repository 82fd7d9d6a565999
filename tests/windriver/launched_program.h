#pragma once
// A program started for a test. It runs in a job object that kills it when the job's last handle
// closes, so it also ends when the test process itself dies; the destructor ends it at once. A
// program it starts with CREATE_BREAKAWAY_FROM_JOB leaves the job.

#include <windows.h>

#include <optional>
#include <string>

#include "handles.h"
#include "wait_until.h"

namespace windriver {

class LaunchedProgram {
 public:
  // Starts exePath with the test's environment; paths in any script, of any length the system
  // starts programs from. An empty currentFolder keeps the test's own; arguments are appended to
  // the quoted exe path. A standardError handle, made inheritable, becomes the program's standard
  // error, and a standardOutput handle its standard output (its standard input and any handle not
  // given are none). Throws std::runtime_error if it cannot start.
  explicit LaunchedProgram(const std::wstring& exePath, const std::wstring& currentFolder = {},
                           const std::wstring& arguments = {}, HANDLE standardError = nullptr,
                           HANDLE standardOutput = nullptr);
  ~LaunchedProgram();
  LaunchedProgram(const LaunchedProgram&) = delete;
  LaunchedProgram& operator=(const LaunchedProgram&) = delete;

  DWORD ProcessId() const { return processId_; }
  HANDLE Process() const { return process_.Get(); }

  bool IsRunning() const;
  // The exit code once the program has ended within timeout; nothing if it still runs.
  std::optional<DWORD> WaitForExit(Milliseconds timeout = kDefaultTimeout) const;
  // Ends the program (exit code 1) and waits for it to be gone; harmless if it already ended.
  void Terminate();

 private:
  UniqueHandle job_;
  UniqueHandle process_;
  DWORD processId_ = 0;
};

}  // namespace windriver
