/*
 * Starts a program inside a job object of its own, and watches and ends it through the process
 * handle. The order in the constructor matters: the job exists first, the process is created
 * suspended, joins the job, and only then runs. Waiting and exit codes use the process handle
 * alone; the job serves as the backstop when Terminate is never reached.
 */
#include "launched_program.h"

#include <stdexcept>
#include <vector>

#include "process_start.h"
#include "system_error_text.h"
#include "win32/wide_text.h"

namespace windriver {
namespace {

// The limits are set before any process joins, so there is no moment when a member would survive
// the closing of the job.
UniqueHandle KillOnCloseJob() {
  UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
  if (!job) throw std::runtime_error(SystemErrorText("CreateJobObject"));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  // A program it starts may leave the job when it asks to, as the installer does for a terminal
  // it starts again: that one outlives the installer, and its test ends it.
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | JOB_OBJECT_LIMIT_BREAKAWAY_OK;
  if (!SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits))
    throw std::runtime_error(SystemErrorText("SetInformationJobObject"));
  return job;
}

}  // namespace

LaunchedProgram::LaunchedProgram(const std::wstring& exePath, const std::wstring& currentFolder,
                                 const std::wstring& arguments, HANDLE standardError, HANDLE standardOutput)
    : job_(KillOnCloseJob()) {
  // Quoted, so that a path with spaces stays one argument.
  std::wstring commandLine = L"\"" + exePath + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  // A writable copy with its own terminator, as CreateProcessW may change the command line it is
  // given.
  std::vector<wchar_t> mutableCommandLine(commandLine.begin(), commandLine.end());
  mutableCommandLine.push_back(L'\0');

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  const bool handsOn = standardError != nullptr || standardOutput != nullptr;
  for (const HANDLE handle : {standardError, standardOutput}) {
    // Both steps are needed: the handle must be marked inheritable, and handsOn must ask for
    // inheritance at the start.
    if (handle && !SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT))
      throw std::runtime_error(SystemErrorText("SetHandleInformation"));
  }
  if (handsOn) {
    // With this flag all three standard handles are taken from startup, so those not filled in
    // stay null.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = standardError;
    startup.hStdOutput = standardOutput;
  }
  PROCESS_INFORMATION info{};
  // Suspended until it is in the job, so not even its first instruction runs outside it.
  if (!StartProcess(exePath.c_str(), mutableCommandLine.data(), handsOn, CREATE_SUSPENDED,
                    currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &info))
    throw std::runtime_error(SystemErrorText("Cannot start " + win32::Utf8FromWide(exePath)));
  process_ = UniqueHandle(info.hProcess);
  UniqueHandle thread(info.hThread);
  processId_ = info.dwProcessId;

  if (!AssignProcessToJobObject(job_.Get(), process_.Get())) {
    // Saved first, because TerminateProcess may overwrite the last error. The process must be
    // ended here by hand: it is still suspended and outside the job, and the destructor does not
    // run when the constructor throws.
    const DWORD error = GetLastError();
    TerminateProcess(process_.Get(), 1);
    throw std::runtime_error(SystemErrorText("AssignProcessToJobObject", error));
  }
  ResumeThread(thread.Get());
}

LaunchedProgram::~LaunchedProgram() { Terminate(); }

bool LaunchedProgram::IsRunning() const {
  return WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> LaunchedProgram::WaitForExit(Milliseconds timeout) const {
  // A timeout of zero only polls. A failed wait or an unreadable exit code also gives nothing.
  if (WaitForSingleObject(process_.Get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
    return std::nullopt;
  DWORD code = 0;
  if (!GetExitCodeProcess(process_.Get(), &code)) return std::nullopt;
  return code;
}

void LaunchedProgram::Terminate() {
  if (!process_) return;
  if (IsRunning()) {
    TerminateProcess(process_.Get(), 1);
    // TerminateProcess only starts the ending, so wait for it, but at most five seconds.
    WaitForSingleObject(process_.Get(), 5000);
  }
}

}  // namespace windriver
