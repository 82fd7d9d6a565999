#pragma once
// Closing a running terminal as a person would, for a run that found it running, and starting it
// again afterwards. A terminal writes its chart profiles back when it closes, so a run changes
// nothing of it before it has ended; it is never ended by force.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/refusal.h"
#include "install_error.h"
#include "started_process.h"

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

// How a front end lets a run close terminals. Without `agree`, a running terminal is refused.
struct TerminalClosing {
  // Asked once for each terminal found running; true closes it.
  std::function<bool(const std::wstring& installationFolder)> agree;
  // Waits up to the milliseconds for the process to end; true when it ended. The wizard keeps
  // painting meanwhile. Without it, a plain wait.
  std::function<bool(HANDLE process, DWORD milliseconds, const std::wstring& installationFolder)> wait;
};

// The terminals a run closed, to be started again whatever its outcome.
class ClosedTerminals {
 public:
  // Runs `checks`, and each time they are refused for a terminal that runs, closes that
  // terminal as `closing` allows and runs them all again. A terminal that was closed once and
  // runs again, or whose start cannot be read, is refused as ever; one that does not end in time
  // is refused as not closed, and keeps running.
  void CheckClosingTerminals(const TerminalClosing& closing, const std::function<void()>& checks);

  // Starts each closed terminal again as it was started, in the order closed; what it says
  // about them, one line each, or nothing when none was closed.
  std::wstring StartAgain();

 private:
  void Close(const TerminalClosing& closing, const TerminalRunning& running);

  struct Closed {
    std::wstring installationFolder;
    ProcessStart start;
  };
  std::vector<Closed> closed_;
  std::vector<std::wstring> closedFolders_;
};

}  // namespace installer
