#include "running_terminal.h"

#include <atomic>
#include <stdexcept>

#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace {

std::string UniqueEventName(const char* purpose) {
  static std::atomic<unsigned> counter{0};
  return "tessaline-idle-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "-" + purpose;
}

UniqueHandle NamedEvent(const std::string& name) {
  UniqueHandle event(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
  if (!event) throw std::runtime_error("cannot create event " + name);
  return event;
}

std::wstring CopiedAsTerminal(const std::wstring& folder) {
  const std::wstring exe = folder + L"\\terminal.exe";
  if (!CopyFileW(L"" IDLE_PROGRAM_EXE, win32::LongPath(exe).c_str(), FALSE))
    throw std::runtime_error("cannot copy the idle program to " + win32::Utf8FromWide(exe));
  return exe;
}

}  // namespace

RunningTerminal::RunningTerminal(const std::string& folder) : RunningTerminal(win32::WideFromAnsi(folder)) {}

RunningTerminal::RunningTerminal(const std::wstring& folder)
    : readyName_(UniqueEventName("ready")),
      endName_(UniqueEventName("end")),
      ready_(NamedEvent(readyName_)),
      end_(NamedEvent(endName_)),
      program_(CopiedAsTerminal(folder), folder, win32::WideFromAnsi(readyName_ + " " + endName_)) {
  const HANDLE started[] = {ready_.Get(), program_.Process()};
  if (WaitForMultipleObjects(2, started, FALSE, static_cast<DWORD>(windriver::kDefaultTimeout.count())) != WAIT_OBJECT_0)
    throw std::runtime_error("the idle program in " + win32::Utf8FromWide(folder) + " did not start");
}

std::optional<DWORD> RunningTerminal::End() {
  SetEvent(end_.Get());
  return program_.WaitForExit();
}
