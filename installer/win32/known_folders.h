#pragma once
// Folders the shell knows by name, at any length; "" when the system gives none.

#include <string>

namespace win32 {

std::wstring RoamingApplicationDataFolder();  // %APPDATA%
std::wstring ProgramFilesFolder();            // %ProgramFiles%, as the system gives it to this program

}  // namespace win32
