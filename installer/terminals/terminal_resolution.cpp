#include "terminal_resolution.h"

#include <windows.h>

#include "active_profile.h"
#include "data_folders.h"
#include "files/file_identity.h"
#include "files/file_kinds.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

constexpr const wchar_t* kTerminalProgram = L"\\terminal.exe";

// A data folder chosen as it is: a portable installation holds terminal.exe itself; one under the
// application data names its installation in origin.txt.
std::wstring InstallationFolderOf(const std::wstring& dataFolder) {
  if (IsFile(dataFolder + kTerminalProgram)) return dataFolder;
  const std::optional<std::wstring> origin = OriginFolder(dataFolder);
  if (!origin || !IsFile(*origin + kTerminalProgram)) return dataFolder;
  return *origin;
}

// The profile the terminal opens at start, as lastprofile.ini names it.
Terminal WithActiveProfile(Terminal terminal) {
  std::wstring name = ActiveProfileName(terminal.ProfilesFolder());
  // The default keeps the layout's own spelling.
  if (!win32::SameFileName(name, kDefaultProfile)) terminal.activeProfile = std::move(name);
  return terminal;
}

// The data folders' origin.txt as read already when `origins` is given, else as they are now.
std::optional<Terminal> ResolveLayout(const std::wstring& chosenFolder, const DataFolderOrigins* origins,
                                      const std::wstring& applicationData) {
  if (IsFolder(chosenFolder + FoldersOf(TerminalLayout::DataFolder).marker)) {
    return DataFolderTerminal(chosenFolder, InstallationFolderOf(chosenFolder), chosenFolder);
  }
  if (IsFolder(chosenFolder + FoldersOf(TerminalLayout::Classic).marker)) return ClassicTerminal(chosenFolder);
  if (!IsFile(chosenFolder + kTerminalProgram)) return std::nullopt;
  const std::optional<std::wstring> dataFolder =
      origins ? origins->DataFolderOf(chosenFolder) : FindDataFolder(chosenFolder, applicationData);
  if (!dataFolder) return std::nullopt;
  return DataFolderTerminal(chosenFolder, chosenFolder, *dataFolder);
}

}  // namespace

std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder) {
  return ResolveTerminal(chosenFolder, RoamingApplicationDataFolder());
}

std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder, const std::wstring& applicationData) {
  const std::optional<Terminal> terminal = ResolveLayout(chosenFolder, nullptr, applicationData);
  if (!terminal) return std::nullopt;
  return WithActiveProfile(*terminal);
}

std::optional<Terminal> ResolveTerminal(const std::wstring& chosenFolder, const DataFolderOrigins& origins) {
  const std::optional<Terminal> terminal = ResolveLayout(chosenFolder, &origins, {});
  if (!terminal) return std::nullopt;
  return WithActiveProfile(*terminal);
}

bool SameTerminalFolder(const Terminal& first, const Terminal& second) {
  return SameFolder(first.dataFolder, second.dataFolder);
}

}  // namespace installer
