#pragma once

#include <windows.h>

#include <string>

namespace windriver {

// what + ": " + the system's text for error, as one line.
std::string SystemErrorText(const std::string& what, DWORD error = GetLastError());

}  // namespace windriver
