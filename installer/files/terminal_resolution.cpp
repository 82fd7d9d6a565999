/*
 * Turns a folder somebody chose into a Terminal that tells its installation folder from its data
 * folder, or into nothing when the folder is no terminal. The folder's own markers are tried
 * first, and a bare installation is matched to a data folder under the application data last. The
 * remaining functions rest on that answer: a fallback to the classic layout, a yes-or-no test, and
 * a comparison of two terminals by their data folders.
 */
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
  // An origin without an ANSI form, or one that holds no terminal.exe, is not used; the data
  // folder then stands in for the installation.
  if (!installation || !IsFile(*installation + kTerminalProgram)) return dataFolder;
  return *installation;
}

// The folder's full path without a trailing backslash, so that "C:\MT4\" and "C:\MT4" compare equal.
std::optional<std::wstring> FullFolderName(const std::string& folder) {
  const std::optional<std::wstring> wide = WideFromCodePage(folder, CP_ACP);
  if (!wide) return std::nullopt;
  // The size check keeps a drive root such as "C:\" whole, since "C:" alone means the drive's
  // current folder.
  std::wstring full = FullWidePath(*wide);
  while (full.size() > 3 && full.back() == L'\\') full.pop_back();
  return full;
}

}  // namespace

std::optional<Terminal> ResolveTerminal(const std::string& chosenFolder) {
  return ResolveTerminal(chosenFolder, RoamingApplicationDataFolder());
}

std::optional<Terminal> ResolveTerminal(const std::string& chosenFolder, const std::string& applicationData) {
  // Tested before the classic marker, so a folder that has both counts as a data folder.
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
  const std::optional<std::wstring> firstPath = FullFolderName(first.dataFolder);
  const std::optional<std::wstring> secondPath = FullFolderName(second.dataFolder);
  // A name that cannot be converted makes the two count as different.
  if (!firstPath || !secondPath) return false;
  const std::optional<FileIdentity> firstIdentity = IdentityOf(*firstPath);
  const std::optional<FileIdentity> secondIdentity = IdentityOf(*secondPath);
  // Identities match whatever the spelling; names decide when either identity cannot be had.
  if (firstIdentity && secondIdentity) return *firstIdentity == *secondIdentity;
  return SameFileName(*firstPath, *secondPath);
}

bool IsTerminalRoot(const std::string& root) { return ResolveTerminal(root).has_value(); }

}  // namespace installer
