#pragma once
// Under Wine, hiding a top-level window that a window manager could manage waits up to two
// seconds for the manager's answer; on a virtual display without one, every closed dialog or
// message box costs those two seconds. While an object of this class lives, Wine starts the
// named program with windows that no window manager handles (the program's registry setting
// "Managed"=N under Wine's AppDefaults), which removes the wait. Nothing happens on Windows.
// The setting is read when the program starts: create the object before LaunchedProgram.

#include <optional>
#include <string>

namespace windriver {

bool RunningUnderWine();

class UnmanagedWindowsUnderWine {
 public:
  explicit UnmanagedWindowsUnderWine(const std::string& exeFileName);  // e.g. "installer.exe"
  ~UnmanagedWindowsUnderWine();  // puts the previous setting back
  UnmanagedWindowsUnderWine(const UnmanagedWindowsUnderWine&) = delete;
  UnmanagedWindowsUnderWine& operator=(const UnmanagedWindowsUnderWine&) = delete;

 private:
  std::string keyPath_;
  bool active_ = false;
  std::optional<std::string> previous_;
};

}  // namespace windriver
