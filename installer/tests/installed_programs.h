#pragma once
// Windows' list of installed programs as the installer leaves it, read back; and a clean list
// around the tests, which install for real.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Names of the list's entries that are Tessaline's: "Tessaline", and "Tessaline <id>" of earlier
// versions.
std::vector<std::wstring> TessalineEntries();
std::optional<std::wstring> EntryText(const std::wstring& entry, const wchar_t* value);
// The strings of a REG_MULTI_SZ value, or nothing.
std::optional<std::vector<std::wstring>> EntryTexts(const std::wstring& entry, const wchar_t* value);
std::optional<DWORD> EntryNumber(const std::wstring& entry, const wchar_t* value);

// "%ProgramFiles%\Tessaline\uninstall.exe".
std::wstring UninstallerCopy();
// True when the file is to be deleted at the next restart.
bool DeletedAtRestart(const std::wstring& path);

// Removes Tessaline's entries and the uninstaller's copy.
void ForgetInstalledPrograms();
