/*
 * Looks into other processes to tell whether a terminal has an expert's library loaded.
 * ExpertPresenceIn goes through the processes of one installation, and LibraryLoadedFrom compares
 * each module's file name and folder with the library wanted. A process that cannot be opened or
 * read counts as not having the library, so false means not seen rather than surely absent.
 */
#include "expert_presence.h"

#include <psapi.h>

#include <vector>

#include "files/file_identity.h"
#include "running_programs.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {
namespace {

constexpr DWORD kLongestPath = 32768;

// The process's modules; empty when it cannot be read (it ended, or is starting and has no module
// list yet).
std::vector<HMODULE> LoadedModules(HANDLE process) {
  std::vector<HMODULE> modules(256);
  // The module list can grow between two calls, so a buffer that was too small is enlarged and the
  // query repeated, three times at most.
  for (int attempt = 0; attempt < 3; ++attempt) {
    DWORD needed = 0;
    const DWORD size = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
    // A terminal is a 32-bit program; a 64-bit reader lists its 32-bit modules too.
    if (!EnumProcessModulesEx(process, modules.data(), size, &needed, LIST_MODULES_ALL)) return {};
    if (needed <= size) {
      modules.resize(needed / sizeof(HMODULE));
      return modules;
    }
    // needed is in bytes. With 8-byte handles, 256 entries take 2048 bytes; if 2400 are needed,
    // the next try has room for 300 + 16 = 316.
    modules.resize(needed / sizeof(HMODULE) + 16);
  }
  return {};
}

std::wstring ModulePath(HANDLE process, HMODULE module) {
  std::vector<wchar_t> buffer(kLongestPath);
  const DWORD length = GetModuleFileNameExW(process, module, buffer.data(), kLongestPath);
  // A length of 0 is a failed call, and one that fills the buffer is a cut-off path; both give an
  // empty string.
  return std::wstring(buffer.data(), length < kLongestPath ? length : 0);
}

}  // namespace

bool LibraryLoadedFrom(DWORD processId, const std::wstring& folder, const std::wstring& libraryName) {
  const win32::KernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
  if (!process) return false;
  for (HMODULE module : LoadedModules(process.Get())) {
    const std::wstring path = win32::DisplayPath(ModulePath(process.Get(), module));
    const std::size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos || !win32::SameFileName(path.substr(slash + 1), libraryName)) continue;
    if (SameFolder(path.substr(0, slash), folder)) return true;
  }
  return false;
}

ExpertPresence ExpertPresenceIn(const Terminal& terminal, Side side) {
  ExpertPresence presence;
  for (const RunningTerminalProcess& process : TerminalsRunningIn(terminal.installationFolder)) {
    presence.terminalRuns = true;
    if (LibraryLoadedFrom(process.processId, terminal.LibrariesFolder(), ExpertLibraryName(side))) {
      presence.expertSeen = true;
      break;
    }
  }
  return presence;
}

}  // namespace installer
