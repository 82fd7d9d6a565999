#include "running_terminal.h"

#include <atomic>
#include <stdexcept>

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

std::string CopiedAsTerminal(const std::string& folder) {
  const std::string exe = folder + "\\terminal.exe";
  if (!CopyFileA(IDLE_PROGRAM_EXE, exe.c_str(), FALSE)) throw std::runtime_error("cannot copy the idle program to " + exe);
  return exe;
}

}  // namespace

RunningTerminal::RunningTerminal(const std::string& folder)
    : readyName_(UniqueEventName("ready")),
      endName_(UniqueEventName("end")),
      ready_(NamedEvent(readyName_)),
      end_(NamedEvent(endName_)),
      program_(CopiedAsTerminal(folder), folder, readyName_ + " " + endName_) {
  const HANDLE started[] = {ready_.Get(), program_.Process()};
  if (WaitForMultipleObjects(2, started, FALSE, static_cast<DWORD>(windriver::kDefaultTimeout.count())) != WAIT_OBJECT_0)
    throw std::runtime_error("the idle program in " + folder + " did not start");
}

std::optional<DWORD> RunningTerminal::End() {
  SetEvent(end_.Get());
  return program_.WaitForExit();
}
