#pragma once

#include <string>

namespace installer {

// Where a script redirected the program's standard output to a file or a pipe, writes the text
// there as UTF-8, as TellStandardError writes; elsewhere, nothing. False when a write failed (a
// full disk, a reader that went away).
bool WriteStandardOutput(const std::wstring& text);

}  // namespace installer
