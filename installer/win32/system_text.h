#pragma once
// The system's own words for an error code, as every message of the installer and its toolkit
// quotes them.

#include <windows.h>

#include <string>

namespace win32 {

// The system's text for the error, without trailing blanks, line breaks and periods; "Error <code>"
// when the system has none.
std::wstring SystemErrorText(DWORD error);

}  // namespace win32
