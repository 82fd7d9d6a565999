/*
 * Runs a copy of the idle program and steers it through two named events. The constructor creates
 * the events, copies the program, starts it with the event names as its first arguments and waits
 * for the ready event; End sets the other and waits for the exit. RecordedStarts reads back the
 * file in which the program notes its starts.
 */
#include "running_terminal.h"

#include <atomic>
#include <stdexcept>

#include "temp_folder.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace {

// The process ID separates test programs running at once, the counter the terminals within one: in
// process 1200 the first terminal's names end in "1200-1-ready" and "1200-2-end".
std::string UniqueEventName(const char* purpose) {
  static std::atomic<unsigned> counter{0};
  return "tessaline-idle-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter) + "-" + purpose;
}

UniqueHandle NamedEvent(const std::string& name) {
  // Manual reset and not yet set: once set, an event stays so, and a copy started later with the
  // same names sees the end event too.
  UniqueHandle event(CreateEventA(nullptr, TRUE, FALSE, name.c_str()));
  if (!event) throw std::runtime_error("cannot create event " + name);
  return event;
}

std::wstring CopiedAsTerminal(const std::wstring& folder) {
  const std::wstring exe = folder + L"\\terminal.exe";
  // A second terminal of the folder runs the copy already there, which cannot be replaced meanwhile.
  if (!CopyFileW(L"" IDLE_PROGRAM_EXE, win32::LongPath(exe).c_str(), FALSE) &&
      GetFileAttributesW(win32::LongPath(exe).c_str()) == INVALID_FILE_ATTRIBUTES)
    throw std::runtime_error("cannot copy the idle program to " + win32::Utf8FromWide(exe));
  return exe;
}

// Each part brings its own leading space, as the result is joined directly to the event names.
// Paths are quoted because they may hold spaces.
std::wstring ActingArguments(const TerminalActing& acting) {
  std::wstring arguments;
  if (!acting.record.empty()) arguments += L" \"/record=" + acting.record + L"\"";
  if (!acting.chart.empty()) arguments += L" \"/chart=" + acting.chart + L"\"";
  if (acting.ignoreClose) arguments += L" /ignore-close";
  if (!acting.library.empty()) arguments += L" \"/load=" + acting.library + L"\"";
  if (acting.closesAfterMs) arguments += L" /close-after=" + std::to_wstring(acting.closesAfterMs);
  if (!acting.arguments.empty()) arguments += L" " + acting.arguments;
  // Any argument beyond the two events gives it a window.
  return arguments.empty() ? L" /window" : arguments;
}

}  // namespace

RunningTerminal::RunningTerminal(const std::string& folder) : RunningTerminal(win32::WideFromAnsi(folder)) {}

RunningTerminal::RunningTerminal(const std::wstring& folder) : RunningTerminal(folder, nullptr) {}

RunningTerminal::RunningTerminal(const std::wstring& folder, const TerminalActing& acting)
    : RunningTerminal(folder, &acting) {}

// The events must exist before the program starts, as it opens them by name and creates none. A
// null acting passes the two names alone, so there is no window; a default TerminalActing still
// adds " /window".
RunningTerminal::RunningTerminal(const std::wstring& folder, const TerminalActing* acting)
    : readyName_(UniqueEventName("ready")),
      endName_(UniqueEventName("end")),
      ready_(NamedEvent(readyName_)),
      end_(NamedEvent(endName_)),
      program_(CopiedAsTerminal(folder), folder,
               win32::WideFromAnsi(readyName_ + " " + endName_) + (acting ? ActingArguments(*acting) : L"")) {
  // The wait ends on whichever comes first, and the lowest index wins when both are set. Only
  // index 0, the ready event, counts as started; an early exit of the process fails at once
  // instead of using up the timeout.
  const HANDLE started[] = {ready_.Get(), program_.Process()};
  if (WaitForMultipleObjects(2, started, FALSE, static_cast<DWORD>(windriver::kDefaultTimeout.count())) != WAIT_OBJECT_0)
    throw std::runtime_error("the idle program in " + win32::Utf8FromWide(folder) + " did not start");
}

std::optional<DWORD> RunningTerminal::End() {
  SetEvent(end_.Get());
  return program_.WaitForExit();
}

std::vector<RunningTerminal::Start> RunningTerminal::RecordedStarts(const std::wstring& record) {
  std::vector<Start> starts;
  const std::wstring text = win32::WideFromUtf8(ReadFileBytes(record));
  std::size_t begin = 0;
  // Takes only lines closed by "\r\n". The split is at the first bar, which no Windows path can
  // contain, so bars in the command line survive: "C:\a|x.exe /p|q" gives "C:\a" and "x.exe /p|q".
  for (std::size_t end; (end = text.find(L"\r\n", begin)) != std::wstring::npos; begin = end + 2) {
    const std::wstring line = text.substr(begin, end - begin);
    const std::size_t bar = line.find(L'|');
    if (bar != std::wstring::npos) starts.push_back({line.substr(0, bar), line.substr(bar + 1)});
  }
  return starts;
}
