/*
 * Launches a program with standard error, and on request standard output, sent to files, then
 * polls for its top-level windows until it ends or time runs out. The files are read back only
 * after the launch object is gone and both handles are closed.
 */
#include "program_run.h"

#include <stdexcept>

#include "handles.h"
#include "temp_folder.h"
#include "win32/long_path.h"
#include "window_driver.h"

using namespace windriver;

namespace {

UniqueHandle InheritedFile(const std::wstring& path) {
  // The TRUE makes the handle inheritable; without it the started program could not write through
  // it.
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  UniqueHandle file(CreateFileW(win32::LongPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error("cannot create a standard handle's file");
  return file;
}

}  // namespace

SilentRun RunWithoutWindows(const std::wstring& exe, const std::wstring& startFolder, const std::wstring& arguments,
                            const std::wstring& errorFile, const std::wstring& outputFile,
                            Milliseconds timeout) {
  UniqueHandle error = InheritedFile(errorFile);
  UniqueHandle output = outputFile.empty() ? UniqueHandle() : InheritedFile(outputFile);
  SilentRun run;
  {
    LaunchedProgram program(exe, startFolder, arguments, error.Get(), output.Get());
    WaitUntil(
        [&] {
          // Once seen, a window stays counted, even if it closes before the next poll.
          run.windowAppeared = run.windowAppeared || !AllTopLevelWindows(program.ProcessId()).empty();
          return !program.IsRunning();
        },
        timeout, Milliseconds{1});
    run.exitCode = program.WaitForExit(Milliseconds{0});
  }
  // While a write handle is open, Windows refuses a reader that does not share writing.
  error.Close();
  output.Close();
  run.standardError = ReadFileBytes(errorFile);
  if (!outputFile.empty()) run.standardOutput = ReadFileBytes(outputFile);
  return run;
}
