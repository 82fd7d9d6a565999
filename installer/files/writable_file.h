#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace installer {

// Why an existing file could not be replaced now (read-only, held open without sharing by
// another program, no right to write), as a system error code; nothing when it can. A run asks
// before its first change instead of failing half-way.
std::optional<DWORD> WhyNotReplaceable(const std::wstring& path);

}  // namespace installer
