#pragma once
// The words of a command line, as ParseCommandLine (core/command_line.h) takes them.

#include <string>
#include <vector>

namespace win32 {

// The arguments after the program name, split and unquoted by the system's rules, except that a
// backslash always stands for itself: /provider="C:\MT4\" gives C:\MT4\.
std::vector<std::wstring> CommandLineWords(const wchar_t* commandLine);

}  // namespace win32
