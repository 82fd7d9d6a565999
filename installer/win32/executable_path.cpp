#include "executable_path.h"

#include <windows.h>

#include "long_path.h"

namespace win32 {

std::wstring RunningExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    // A full buffer means the name was cut.
    if (length < path.size()) return DisplayPath(path.substr(0, length));
    path.resize(path.size() * 2);
  }
}

}  // namespace win32
