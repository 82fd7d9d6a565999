#include "terminal_closing.h"

#include <algorithm>

#include "core/messages.h"
#include "files/file_identity.h"
#include "running_programs.h"
#include "win32/unique_handle.h"

namespace installer {
namespace {

struct WindowSearch {
  DWORD processId;
  std::vector<HWND> windows;
};

BOOL CALLBACK CollectMainWindow(HWND window, LPARAM found) {
  auto& search = *reinterpret_cast<WindowSearch*>(found);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && IsWindowVisible(window) && !GetWindow(window, GW_OWNER))
    search.windows.push_back(window);
  // TRUE keeps the enumeration going, since one process may have several main windows.
  return TRUE;
}

// The windows a person would close: the process's visible top-level windows that no other owns.
std::vector<HWND> MainWindows(DWORD processId) {
  WindowSearch search{processId, {}};
  EnumWindows(CollectMainWindow, reinterpret_cast<LPARAM>(&search));
  return search.windows;
}

// Holding the handle keeps the process id from passing to another process, so the windows later
// looked up by that id belong to this one.
struct OpenedTerminal {
  win32::KernelHandle process;
  DWORD processId;
  ProcessStart start;
};

bool Ended(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

}  // namespace

// The base is initialized before the member, so the message is built from the folder before it is
// moved away.
TerminalRunning::TerminalRunning(std::wstring installationFolder, FocusField focus)
    : RunRefused({focus, messages::CloseTerminal(installationFolder)}),
      installationFolder_(std::move(installationFolder)) {}

void ClosedTerminals::CheckClosingTerminals(const TerminalClosing& closing, const std::function<void()>& checks,
                                            const std::function<void()>& refusalsRunningOrNot) {
  for (;;) {
    try {
      checks();
      return;
    } catch (const TerminalRunning& running) {
      // A folder is closed at most once, which also keeps this loop from repeating forever when
      // the same terminal is reported again.
      const bool closedBefore = std::any_of(closedFolders_.begin(), closedFolders_.end(), [&](const std::wstring& folder) {
        return SameFolder(folder, running.InstallationFolder());
      });
      if (closedBefore || !closing.agree) throw;
      if (closedFolders_.empty() && refusalsRunningOrNot) refusalsRunningOrNot();
      if (!closing.agree(running.InstallationFolder())) throw;
      Close(closing, running);
    }
  }
}

void ClosedTerminals::Close(const TerminalClosing& closing, const TerminalRunning& running) {
  const std::wstring& folder = running.InstallationFolder();
  if (countedOnly_) {
    closedFolders_.push_back(folder);
    return;
  }
  // Everything needed to start them again is read before any is asked to close.
  std::vector<OpenedTerminal> terminals;
  for (const RunningTerminalProcess& found : TerminalsRunningIn(folder)) {
    win32::KernelHandle process(
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, found.processId));
    // No window has been sent a message and the folder is not yet listed, so a refusal here leaves
    // all of its processes running as they were.
    if (!process) throw running;
    std::optional<ProcessStart> start = HowStarted(process.Get(), found.image);
    if (!start) throw running;
    terminals.push_back({std::move(process), found.processId, std::move(*start)});
  }
  // Listed even when no process was found, as when the terminal ended by itself after the check:
  // the checks then simply run again.
  closedFolders_.push_back(folder);
  for (const OpenedTerminal& terminal : terminals) {
    for (HWND window : MainWindows(terminal.processId)) PostMessageW(window, WM_CLOSE, 0, 0);
  }
  const DWORD askedAt = GetTickCount();
  const DWORD deadline = askedAt + kTerminalCloseWait;
  bool allEnded = true;
  for (OpenedTerminal& terminal : terminals) {
    const DWORD now = GetTickCount();
    // All processes share one deadline. The signed difference holds when the tick count wraps:
    // asked at 0xFFFFFFF0, the deadline is 59984, and at tick 4 there are 59980 milliseconds left.
    // Past the deadline it is 0, not a huge unsigned number.
    const DWORD left = static_cast<LONG>(deadline - now) > 0 ? deadline - now : 0;
    bool ended = closing.wait ? closing.wait(terminal.process.Get(), left, folder)
                              : WaitForSingleObject(terminal.process.Get(), left) == WAIT_OBJECT_0;
    // The process may have ended although the wait returned false, so its state is looked at once
    // more.
    ended = ended || Ended(terminal.process.Get());
    allEnded = allEnded && ended;
    // Asked to close, it is started again whenever it ends: also after the run was refused.
    closed_.push_back({folder, std::move(terminal.process), std::move(terminal.start), askedAt, ended});
  }
  if (!allEnded) throw RunRefused({running.AsRefusal().focus, messages::TerminalDidNotClose(folder)});
}

bool ClosedTerminals::WatchedUntilEnded(const TerminalClosing& closing, const Closed& terminal) {
  if (Ended(terminal.process.Get())) return true;
  if (closing.watch) return closing.watch(terminal.process.Get(), terminal.installationFolder);
  // Time already spent counts: asked 70,000 milliseconds ago, a terminal is watched for 230,000
  // more.
  const DWORD watched = GetTickCount() - terminal.askedAt;
  const DWORD left = watched < kLateCloseWatch ? kLateCloseWatch - watched : 0;
  return WaitForSingleObject(terminal.process.Get(), left) == WAIT_OBJECT_0;
}

std::vector<TerminalStartedAgain> ClosedTerminals::StartAgain(const TerminalClosing& closing) {
  std::vector<TerminalStartedAgain> said;
  // A folder's processes were asked together, so they follow each other; one result for them all.
  for (std::size_t first = 0, next = 0; first < closed_.size(); first = next) {
    const std::wstring& folder = closed_[first].installationFolder;
    bool late = false;
    bool stillRuns = false;
    std::optional<std::wstring> problem;
    for (; next < closed_.size() && closed_[next].installationFolder == folder; ++next) {
      const Closed& terminal = closed_[next];
      late = late || !terminal.endedInWait;
      if (!terminal.endedInWait && !WatchedUntilEnded(closing, terminal)) {
        stillRuns = true;
        continue;
      }
      std::optional<std::wstring> failed = installer::StartAgain(terminal.start);
      if (!problem) problem = std::move(failed);
    }
    using Result = StartAgainResult;
    said.push_back({folder,
                    problem     ? Result::NotStarted
                    : stillRuns ? Result::StillRuns
                    : late      ? Result::StartedAfterWait
                                : Result::Started,
                    problem.value_or(L"")});
  }
  closed_.clear();
  return said;
}

}  // namespace installer
