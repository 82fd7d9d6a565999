#pragma once

#include <string>

namespace installer {

// Where a script redirected the program's standard error to a file or a pipe, writes the text
// there as one UTF-8 line, so that every folder name reads exact; elsewhere, nothing.
void TellStandardError(const std::wstring& text);

}  // namespace installer
