#pragma once
// Keys of the registry: opened, listed, and the one key that lists the installed programs.

#include <windows.h>

#include <string>
#include <vector>

#include "unique_handle.h"

namespace win32 {

// Windows' list of installed programs, below HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER, one key per
// program; a 32-bit program on 64-bit Windows sees the 32-bit view unless it asks for another.
inline constexpr const wchar_t* kInstalledProgramsKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The key opened with `access`; an empty key when it cannot be opened.
RegistryKey OpenRegistryKey(HKEY parent, const wchar_t* name, REGSAM access);

// The names of the keys directly below `key`, in the registry's order; a name that cannot be
// read is left out.
std::vector<std::wstring> SubkeyNames(HKEY key);

}  // namespace win32
