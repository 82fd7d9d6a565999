#include "terminal_resolution.h"

#include <windows.h>

#include "data_folders.h"
#include "file_identity.h"
#include "file_kinds.h"
#include "wide_text.h"

namespace installer {

namespace {

constexpr const char* kTerminalProgram = "\\terminal.exe";

// A data folder chosen as it is: a portable installation holds terminal.exe itself; one under the
// application data names its installation in origin.txt.
std::string InstallationFolderOf(const std::string& dataFolder) {
  if (IsFile(dataFolder + kTerminalProgram)) return dataFolder;
  const std::optional<std::wstring> origin = OriginFolder(dataFolder);
  if (!origin) return dataFolder;
  const std::optional<std::string> installation = AnsiFromWide(*origin);
  if (!installation || !IsFile(*installation + kTerminalProgram)) return dataFolder;
  return *installation;
}

std::optional<std::wstring> FullWidePath(const std::string& path) {
  char full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return std::nullopt;
  std::string text(full, length);
  while (text.size() > 3 && text.back() == '\\') text.pop_back();
  return WideFromCodePage(text, CP_ACP);
}

}  // namespace

std::optional<Terminal> ResolveTerminal(const std::string& chosenFolder) {
  return ResolveTerminal(chosenFolder, RoamingApplicationDataFolder());
}

std::optional<Terminal> ResolveTerminal(const std::string& chosenFolder, const std::string& applicationData) {
  if (IsFolder(chosenFolder + FoldersOf(TerminalLayout::DataFolder).marker)) {
    return DataFolderTerminal(chosenFolder, InstallationFolderOf(chosenFolder), chosenFolder);
  }
  if (IsFolder(chosenFolder + FoldersOf(TerminalLayout::Classic).marker)) return ClassicTerminal(chosenFolder);
  if (!IsFile(chosenFolder + kTerminalProgram)) return std::nullopt;
  const std::optional<std::string> dataFolder = FindDataFolder(chosenFolder, applicationData);
  if (!dataFolder) return std::nullopt;
  return DataFolderTerminal(chosenFolder, chosenFolder, *dataFolder);
}

Terminal TerminalAt(const std::string& root) { return ResolveTerminal(root).value_or(ClassicTerminal(root)); }

bool SameTerminalFolder(const Terminal& first, const Terminal& second) {
  const std::optional<std::wstring> firstPath = FullWidePath(first.dataFolder);
  const std::optional<std::wstring> secondPath = FullWidePath(second.dataFolder);
  if (!firstPath || !secondPath) return false;
  const std::optional<FileIdentity> firstIdentity = IdentityOf(*firstPath);
  const std::optional<FileIdentity> secondIdentity = IdentityOf(*secondPath);
  if (firstIdentity && secondIdentity) return *firstIdentity == *secondIdentity;
  return SameFileName(*firstPath, *secondPath);
}

bool IsTerminalRoot(const std::string& root) { return ResolveTerminal(root).has_value(); }

}  // namespace installer
