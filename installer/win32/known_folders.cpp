#include "known_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <memory>

namespace win32 {
namespace {

// The ids as the system documents them, rather than from libuuid, whose one object holds every
// id the headers know (35 KB in a static program).
constexpr KNOWNFOLDERID kRoamingAppData = {0x3eb685db, 0x65f9, 0x4cf6, {0xa0, 0x3a, 0xe3, 0xef, 0x65, 0x72, 0x9f, 0x3d}};
constexpr KNOWNFOLDERID kProgramFiles = {0x905e63b6, 0xc1bf, 0x494e, {0xb2, 0x9c, 0x65, 0xb7, 0x32, 0xd3, 0xd2, 0x1a}};

struct TaskMemoryFree {
  void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};

std::wstring KnownFolder(const KNOWNFOLDERID& id) {
  wchar_t* path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
  const std::unique_ptr<wchar_t, TaskMemoryFree> owned(path);
  if (FAILED(result) || !path) return std::wstring();
  return path;
}

}  // namespace

std::wstring RoamingApplicationDataFolder() { return KnownFolder(kRoamingAppData); }

std::wstring ProgramFilesFolder() { return KnownFolder(kProgramFiles); }

}  // namespace win32
