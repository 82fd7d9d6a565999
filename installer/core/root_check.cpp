/*
 * Each check returns the first problem it meets, as a message with the field to focus, or nothing.
 * CheckRoots looks only at the text of the roots, while CheckTerminalsClosed relies on the
 * caller's runsIn.
 */
#include "root_check.h"

#include <utility>

namespace installer {

std::optional<RootProblem> CheckRoots(std::wstring_view providerRoot, std::wstring_view processorRoot) {
  if (providerRoot.empty()) return RootProblem{RootField::Provider, L"Select signal provider's folder"};
  if (processorRoot.empty()) return RootProblem{RootField::Processor, L"Select signal processor's folder"};
  // Neither root is empty here, so two empty roots get the provider's message instead of this one.
  if (providerRoot == processorRoot) {
    return RootProblem{RootField::None, kSelectDifferentFolders};
  }
  return std::nullopt;
}

std::optional<RootProblem> CheckTerminalsClosed(const std::wstring& providerFolder, const std::wstring& processorFolder,
                                                const std::function<bool(const std::wstring&)>& runsIn) {
  // The array's order decides who is asked first; once the provider is found running, runsIn is
  // not called for the processor.
  const std::pair<RootField, const std::wstring*> sides[] = {{RootField::Provider, &providerFolder},
                                                             {RootField::Processor, &processorFolder}};
  for (const auto& [field, folder] : sides) {
    if (runsIn(*folder)) {
      return RootProblem{field, L"Close the Meta Trader 4 terminal running in \"" + *folder + L"\""};
    }
  }
  return std::nullopt;
}

}  // namespace installer
