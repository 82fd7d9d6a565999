/*
 * Maps a free drive letter to a host directory under Wine and takes the mapping away again. A
 * mapping has two halves, a link in the prefix made by a host tool and a DOS device definition. If
 * the second half fails, the first is undone before the exception leaves, because no destructor
 * runs for an object whose constructor throws.
 */
#include "wine_drive.h"

#include <windows.h>

#include <cstdlib>
#include <stdexcept>

#include "handles.h"
#include "win32/wide_text.h"

namespace {

using UnixFileName = char*(CDECL*)(const WCHAR*);

// Null where kernel32 has no such export, which is how the callers tell that they are not under
// Wine.
UnixFileName UnixFileNameFunction() {
  return reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
}

// Wine starts host programs too; the link is made by the host's own tools. The command line is
// split at blanks, without quoting: the paths used have none.
void RunHostCommand(const std::string& program, const std::string& commandLine) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessA takes a pointer to writable text, hence the copy.
  std::string line = commandLine;
  if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    throw std::runtime_error("cannot run " + commandLine);
  }
  const UniqueHandle thread(process.hThread);
  const UniqueHandle started(process.hProcess);
  WaitForSingleObject(started.Get(), 10000);
}

}  // namespace

bool WineDrive::Available() { return UnixFileNameFunction() != nullptr && std::getenv("WINEPREFIX") != nullptr; }

std::string WineDrive::UnixPath(const std::wstring& windowsPath) {
  const UnixFileName toUnix = UnixFileNameFunction();
  if (!toUnix) throw std::runtime_error("not running under Wine");
  char* unixPath = toUnix(windowsPath.c_str());
  if (!unixPath) throw std::runtime_error("no host path for " + win32::Utf8FromWide(windowsPath));
  std::string result = unixPath;
  // The name was allocated on the process heap, so it goes back there, after the copy into the
  // string.
  HeapFree(GetProcessHeap(), 0, unixPath);
  return result;
}

WineDrive::WineDrive(const std::string& unixTarget) {
  const char* prefix = std::getenv("WINEPREFIX");
  if (!prefix || !UnixFileNameFunction()) throw std::runtime_error("not running under Wine");
  const DWORD used = GetLogicalDrives();
  // The first clear bit ends the loop: with T (bit 19) taken and U (bit 20) free, letter_ becomes
  // 'U'.
  for (char letter = 'T'; letter <= 'Y' && !letter_; ++letter) {
    if (!(used & (1u << (letter - 'A')))) letter_ = letter;
  }
  if (!letter_) throw std::runtime_error("no free drive letter");
  link_ = std::string(prefix) + "/dosdevices/" + static_cast<char>(letter_ - 'A' + 'a') + ":";
  // The link serves file access; the device name makes the drive show in drive lists.
  RunHostCommand("Z:\\bin\\ln", "/bin/ln -s " + unixTarget + " " + link_);
  const char device[3] = {letter_, ':', '\0'};
  if (!DefineDosDeviceA(DDD_RAW_TARGET_PATH, device, ("\\??\\unix" + unixTarget).c_str())) {
    RunHostCommand("Z:\\bin\\rm", "/bin/rm -f " + link_);
    throw std::runtime_error("cannot define drive " + std::string(device));
  }
}

WineDrive::~WineDrive() {
  const char device[3] = {letter_, ':', '\0'};
  DefineDosDeviceA(DDD_REMOVE_DEFINITION, device, nullptr);
  RunHostCommand("Z:\\bin\\rm", "/bin/rm -f " + link_);
}
