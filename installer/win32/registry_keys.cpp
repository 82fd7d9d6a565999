/*
 * Opens registry keys into owning handles, and lists subkeys by counting an index up until the
 * system reports the end.
 */
#include "registry_keys.h"

#include <iterator>

namespace win32 {

RegistryKey OpenRegistryKey(HKEY parent, const wchar_t* name, REGSAM access) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(parent, name, 0, access, &opened) != ERROR_SUCCESS) return {};
  return RegistryKey(opened);
}

std::vector<std::wstring> SubkeyNames(HKEY key) {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];  // the longest name of a key
    // Set again on each pass: the call reads the buffer's size here and overwrites it with the
    // name's length.
    DWORD length = static_cast<DWORD>(std::size(name));
    const LONG result = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) return names;
    if (result == ERROR_SUCCESS) names.emplace_back(name, length);
  }
}

}  // namespace win32
