#include "root_check.h"

namespace installer {

std::optional<RootProblem> CheckRoots(std::string_view providerRoot, std::string_view processorRoot) {
  if (providerRoot.empty()) return RootProblem{RootField::Provider, "Select signal provider's folder"};
  if (processorRoot.empty()) return RootProblem{RootField::Processor, "Select signal processor's folder"};
  if (providerRoot == processorRoot) {
    return RootProblem{RootField::None, kSelectDifferentFolders};
  }
  return std::nullopt;
}

}  // namespace installer
