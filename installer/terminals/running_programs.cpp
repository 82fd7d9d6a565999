/*
 * Takes a snapshot of the system's processes, keeps those named terminal.exe whose full image path
 * can be read, and matches them against one installation's program file. Nothing is cached: each
 * call walks a new snapshot, so a terminal may start or end right after the answer.
 */
#include "running_programs.h"

#include <windows.h>

#include <optional>
#include <vector>

#include "files/file_identity.h"
#include "process_handles.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {
namespace {

constexpr wchar_t kTerminalName[] = L"terminal.exe";
constexpr DWORD kLongestPath = 32768;

// Drops trailing backslashes first, so "C:\Term\" and "C:\Term" both give "C:\Term\terminal.exe".
std::wstring TerminalPath(std::wstring folder) {
  while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
  return win32::DisplayPath(win32::FullPath(folder + L"\\" + kTerminalName));
}

std::optional<std::wstring> ImagePath(DWORD processId) {
  const win32::KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (!process) return std::nullopt;
  std::vector<wchar_t> buffer(kLongestPath);
  // Goes in as the buffer's capacity in characters and comes back as the path's length without the
  // terminating null.
  DWORD length = kLongestPath;
  if (!QueryFullProcessImageNameW(process.Get(), 0, buffer.data(), &length)) return std::nullopt;
  return std::wstring(buffer.data(), length);
}

}  // namespace

std::vector<RunningTerminalProcess> RunningTerminalProcesses() {
  std::vector<RunningTerminalProcess> found;
  for (ProcessEnumeration processes; const PROCESSENTRY32W* entry = processes.Current(); processes.Next()) {
    // The snapshot names each image's file: only programs called terminal.exe are worth opening.
    if (!win32::SameFileName(entry->szExeFile, kTerminalName)) continue;
    // A process that ended after the snapshot was taken has no path to read and is left out like
    // one that denies access.
    if (std::optional<std::wstring> image = ImagePath(entry->th32ProcessID))
      found.push_back({entry->th32ProcessID, std::move(*image)});
  }
  return found;
}

std::vector<RunningTerminalProcess> TerminalsRunningIn(const std::wstring& installationFolder) {
  const std::wstring terminal = TerminalPath(installationFolder);
  const std::optional<FileIdentity> terminalIdentity = IdentityOf(terminal);
  std::vector<RunningTerminalProcess> running;
  for (RunningTerminalProcess& process : RunningTerminalProcesses()) {
    // When the installation's own file has no identity, the image's is not looked up either, and
    // the comparison falls to the full paths.
    const std::optional<FileIdentity> imageIdentity = terminalIdentity ? IdentityOf(process.image) : std::nullopt;
    if (imageIdentity ? *imageIdentity == *terminalIdentity
                      : win32::SameFileName(win32::FullPath(process.image), terminal))
      running.push_back(std::move(process));
  }
  return running;
}

bool TerminalRunsIn(const std::wstring& installationFolder) { return !TerminalsRunningIn(installationFolder).empty(); }

}  // namespace installer
