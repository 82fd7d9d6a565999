#include "terminals_found.h"

#include <optional>

#include "core/terminal_layout.h"
#include "data_folders.h"
#include "files/file_identity.h"
#include "files/file_kinds.h"
#include "install_record_path.h"
#include "installed_program_folders.h"
#include "running_programs.h"
#include "terminal_resolution.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

constexpr const wchar_t* kTerminalProgram = L"terminal.exe";

// Folders beside the data folders that belong to no one terminal.
bool IsSharedFolder(const std::wstring& name) {
  for (const wchar_t* shared : {L"Common", L"Community", L"Help"}) {
    if (win32::SameFileName(name, shared)) return true;
  }
  return false;
}

bool HoldsTerminal(const std::wstring& folder) { return IsFile(PathIn(folder, kTerminalProgram)); }

std::wstring LastName(const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); }

// The installation folders that data folders name, as their origin.txt spells them.
std::vector<std::wstring> NamedByDataFolders(const DataFolderOrigins& origins) {
  std::vector<std::wstring> folders;
  for (const DataFolderOrigin& origin : origins.All()) {
    if (!IsSharedFolder(LastName(origin.dataFolder))) folders.push_back(origin.installationFolder);
  }
  return folders;
}

FoundTerminal Sighting(const std::wstring& installationFolder, bool running, const DataFolderOrigins& origins,
                       FolderKeys& keys) {
  const std::optional<Terminal> terminal = ResolveTerminal(installationFolder, origins);
  if (!terminal) {
    return {installationFolder, FoundLayout::DataFolder, running, false, {}, {}, keys.KeyOf(installationFolder), {}};
  }
  FoundLayout layout = FoundLayout::Classic;
  if (terminal->layout == TerminalLayout::DataFolder) {
    layout = terminal->dataFolder == installationFolder ? FoundLayout::Portable : FoundLayout::DataFolder;
  }
  std::wstring installationKey = keys.KeyOf(installationFolder);
  // A data folder apart from the installation is one that the application data's listing
  // spelled: always the same way.
  std::wstring dataKey =
      layout == FoundLayout::DataFolder ? FolderNameKey(terminal->dataFolder) : installationKey;
  return {installationFolder,
          layout,
          running,
          HasInstallRecord(*terminal),
          terminal->dataFolder,
          LastName(terminal->ActiveProfileFolder()),
          std::move(installationKey),
          std::move(dataKey)};
}

}  // namespace

std::vector<FoundTerminal> TerminalsFound() { return TerminalsFound(RoamingApplicationDataFolder()); }

std::vector<FoundTerminal> TerminalsFound(const std::wstring& applicationData) {
  // Each origin.txt read once, however many installations are resolved.
  const DataFolderOrigins origins(applicationData);
  FolderKeys keys;
  std::vector<FoundTerminal> found;
  const auto add = [&](const std::wstring& folder, bool running) {
    if (HoldsTerminal(folder)) AddFoundTerminal(found, Sighting(folder, running, origins, keys));
  };
  // The terminal's own spelling first: it is the one that data folders are found by.
  for (const std::wstring& folder : NamedByDataFolders(origins)) add(folder, false);
  for (const RunningTerminalProcess& process : RunningTerminalProcesses()) {
    const std::wstring image = win32::DisplayPath(process.image);
    add(image.substr(0, image.rfind(L'\\')), true);
  }
  for (const std::wstring& folder : InstalledProgramFolders()) add(folder, false);
  return found;
}

}  // namespace installer
