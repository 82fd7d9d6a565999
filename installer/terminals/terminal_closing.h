#pragma once
// Closing a running terminal as a person would, for a run that found it running, and starting it
// again afterwards. A terminal writes its chart profiles back when it closes, so a run changes
// nothing of it before it has ended; it is never ended by force.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/refusal.h"
#include "core/started_again.h"
#include "files/install_error.h"
#include "started_process.h"
#include "win32/unique_handle.h"

namespace installer {

// The refusal of a terminal that runs, telling which one.
class TerminalRunning : public RunRefused {
 public:
  TerminalRunning(std::wstring installationFolder, FocusField focus);
  const std::wstring& InstallationFolder() const { return installationFolder_; }

 private:
  std::wstring installationFolder_;
};

inline constexpr DWORD kTerminalCloseWait = 60000;  // milliseconds
// A terminal still running after the wait may be showing a "Save changes?" prompt: it is watched
// this long after it was asked to close, to start it again when it ends.
inline constexpr DWORD kLateCloseWatch = 5 * 60000;

// How a front end lets a run close terminals. Without `agree`, a running terminal is refused.
struct TerminalClosing {
  // Asked once for each terminal found running; true closes it.
  std::function<bool(const std::wstring& installationFolder)> agree;
  // Waits up to the milliseconds for the process to end; true when it ended. The wizard keeps
  // painting meanwhile. Without it, a plain wait.
  std::function<bool(HANDLE process, DWORD milliseconds, const std::wstring& installationFolder)> wait;
  // After the run, for a terminal that had not ended in the wait: waits on for it to end; false
  // when the front end stops waiting. Without it, a plain wait until kLateCloseWatch after the
  // close request.
  std::function<bool(HANDLE process, const std::wstring& installationFolder)> watch;
};

// The terminals a run closed, to be started again whatever its outcome.
class ClosedTerminals {
 public:
  ClosedTerminals() = default;
  // For a plan, which changes nothing: a terminal that would be asked to close is only counted,
  // and the checks take it as closed (CountedClosed).
  static ClosedTerminals CountedOnly() {
    ClosedTerminals counted;
    counted.countedOnly_ = true;
    return counted;
  }

  // Runs `checks`, and each time they are refused for a terminal that runs, closes that
  // terminal as `closing` allows and runs them all again. Before the first terminal is asked,
  // `refusalsRunningOrNot` may refuse what no terminal's closing would change. A terminal that
  // was closed once and runs again, or whose start cannot be read, is refused as ever; one that
  // does not end in time is refused as not closed, and StartAgain watches it.
  void CheckClosingTerminals(const TerminalClosing& closing, const std::function<void()>& checks,
                             const std::function<void()>& refusalsRunningOrNot = {});

  // Starts each terminal asked to close again as it was started, in the order asked, once it has
  // ended: one that had not ended in the wait is watched first as `closing` says. What became of
  // them, one per folder, or nothing when none was asked to close.
  std::vector<TerminalStartedAgain> StartAgain(const TerminalClosing& closing);

  // The installation folders asked (or, for a plan, counted) to close, in the order asked.
  const std::vector<std::wstring>& Asked() const { return closedFolders_; }
  // Those the checks take as closed although they run: only a plan's.
  std::vector<std::wstring> CountedClosed() const { return countedOnly_ ? closedFolders_ : std::vector<std::wstring>(); }

 private:
  struct Closed;
  void Close(const TerminalClosing& closing, const TerminalRunning& running);
  static bool WatchedUntilEnded(const TerminalClosing& closing, const Closed& terminal);

  struct Closed {
    std::wstring installationFolder;
    win32::KernelHandle process;
    ProcessStart start;
    DWORD askedAt;  // GetTickCount() when asked to close
    bool endedInWait;
  };
  std::vector<Closed> closed_;
  std::vector<std::wstring> closedFolders_;
  bool countedOnly_ = false;
};

}  // namespace installer
