#pragma once
// The entry of an installed pair of terminals in Windows' list of installed programs, and the
// uninstaller it calls: a copy of the installer in the program files folder.

#include <string>
#include <vector>

#include "core/terminal_layout.h"

namespace installer {

// Where the list's entries live (HKLM); a 32-bit installer on 64-bit Windows writes where the
// system redirects it, which is where the list reads 32-bit programs' entries.
inline constexpr const wchar_t* kUninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr const wchar_t* kEntryPrefix = L"Tessaline ";

// "%ProgramFiles%\Tessaline\uninstall.exe".
std::wstring UninstallerPath();

// "Tessaline <id>": the id comes from both terminal folders, so that reinstalling one pair
// rewrites its entry.
std::wstring EntryName(const Terminal& provider, const Terminal& processor);

// Copies the running program to UninstallerPath() and writes the pair's entry. Throws
// InstallError when either cannot be written.
void RegisterUninstall(const Terminal& provider, const Terminal& processor);

// Removes every entry naming one of the terminals' folders; once no entry is left, the
// uninstaller goes too, at the next restart when it cannot go at once (it may be what runs).
void UnregisterUninstall(const std::vector<Terminal>& terminals);

}  // namespace installer
