#pragma once
// Text values of the registry.

#include <windows.h>

#include <string>
#include <vector>

namespace win32 {

// The strings of value `name` of an open key, when it is of one of `types` (RRF_RT_REG_SZ,
// RRF_RT_REG_MULTI_SZ); nothing when it is missing, empty or of another type. A REG_EXPAND_SZ
// value comes expanded under RRF_RT_REG_SZ: asking for RRF_RT_REG_EXPAND_SZ itself is refused
// without RRF_NOEXPAND.
std::vector<std::wstring> RegistryTexts(HKEY key, const wchar_t* name, DWORD types);

// The first of them; "" when there is none.
std::wstring FirstRegistryText(HKEY key, const wchar_t* name, DWORD types);

}  // namespace win32
