#pragma once
// What an installation run copies where, from the package beside the running executable.

#include <string>
#include <string_view>
#include <vector>

#include "terminal_layout.h"

namespace installer {

// Folder of an executable path: up to its last backslash, keeping the one after a drive letter.
std::string ExecutableFolder(std::string_view executablePath);

struct CopyStep {
  std::string source;
  std::string target;
  std::string failureMessage;  // "Can not copy Vantrel.ex4"
};

// The six copies, in order. Sources are appended to executableFolder, targets to the terminals'
// experts and libraries folders.
std::vector<CopyStep> CopyTable(std::string_view executableFolder, const Terminal& provider,
                                const Terminal& processor);
// The same for two classic roots.
std::vector<CopyStep> CopyTable(std::string_view executableFolder, std::string_view providerRoot,
                                std::string_view processorRoot);

// Profile path of a chart of the classic terminal at root: root + "\Profiles\Default\" + file name.
std::string ChartProfilePath(std::string_view root, std::string_view profileFileName);

}  // namespace installer
