#include "root_check.h"

#include <utility>

namespace installer {

std::optional<RootProblem> CheckRoots(std::string_view providerRoot, std::string_view processorRoot) {
  if (providerRoot.empty()) return RootProblem{RootField::Provider, "Select signal provider's folder"};
  if (processorRoot.empty()) return RootProblem{RootField::Processor, "Select signal processor's folder"};
  if (providerRoot == processorRoot) {
    return RootProblem{RootField::None, kSelectDifferentFolders};
  }
  return std::nullopt;
}

std::optional<RootProblem> CheckTerminalsClosed(const std::string& providerFolder, const std::string& processorFolder,
                                                const std::function<bool(const std::string&)>& runsIn) {
  const std::pair<RootField, const std::string*> sides[] = {{RootField::Provider, &providerFolder},
                                                            {RootField::Processor, &processorFolder}};
  for (const auto& [field, folder] : sides) {
    if (runsIn(*folder)) {
      return RootProblem{field, "Close the Meta Trader 4 terminal running in \"" + *folder + "\""};
    }
  }
  return std::nullopt;
}

}  // namespace installer
