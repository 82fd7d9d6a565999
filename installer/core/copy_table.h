#pragma once
// What an installation run copies where, from the package beside the running executable.

#include <string>
#include <string_view>
#include <vector>

#include "terminal_layout.h"

namespace installer {

// Folder of an executable path: up to its last backslash, keeping the one after a drive letter.
std::wstring ExecutableFolder(std::wstring_view executablePath);

// The terminal a copy goes to.
enum class CopySide { Provider, Processor };

struct CopyStep {
  std::wstring source;
  std::wstring target;
  std::wstring failureMessage;  // "Can not copy Vantrel.ex4"
  CopySide side;
};

// The six copies, in order. Sources are appended to executableFolder, targets to the terminals'
// experts and libraries folders.
std::vector<CopyStep> CopyTable(std::wstring_view executableFolder, const Terminal& provider,
                                const Terminal& processor);

}  // namespace installer
