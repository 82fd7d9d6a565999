#include "program_run.h"

#include <stdexcept>

#include "handles.h"
#include "temp_folder.h"
#include "win32/long_path.h"
#include "window_driver.h"

using namespace windriver;

SilentRun RunWithoutWindows(const std::wstring& exe, const std::wstring& startFolder, const std::wstring& arguments,
                            const std::wstring& errorFile) {
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  UniqueHandle error(CreateFileW(win32::LongPath(errorFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!error) throw std::runtime_error("cannot create the standard error file");
  SilentRun run;
  {
    LaunchedProgram program(exe, startFolder, arguments, error.Get());
    WaitUntil(
        [&] {
          run.windowAppeared = run.windowAppeared || !AllTopLevelWindows(program.ProcessId()).empty();
          return !program.IsRunning();
        },
        kDefaultTimeout, Milliseconds{1});
    run.exitCode = program.WaitForExit(Milliseconds{0});
  }
  error.Close();
  run.standardError = ReadFileBytes(errorFile);
  return run;
}
