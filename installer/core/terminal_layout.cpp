#include "terminal_layout.h"

namespace installer {

namespace {

// The classic spellings are kept exactly: experts go to "experts", while the marker and the
// queue folder are spelled "Experts". Names compare case-blind, but the texts reach users'
// profiles.
constexpr LayoutFolders kClassic{L"\\Experts\\Libraries", L"\\experts", L"\\experts\\Libraries", L"\\Experts\\Files",
                                 L"\\Profiles"};
constexpr LayoutFolders kDataFolder{L"\\MQL4\\Libraries", L"\\MQL4\\Experts", L"\\MQL4\\Libraries", L"\\MQL4\\Files",
                                    L"\\profiles"};

}  // namespace

const LayoutFolders& FoldersOf(TerminalLayout layout) {
  return layout == TerminalLayout::Classic ? kClassic : kDataFolder;
}

std::wstring Terminal::ExpertsFolder() const { return dataFolder + FoldersOf(layout).experts; }
std::wstring Terminal::LibrariesFolder() const { return dataFolder + FoldersOf(layout).libraries; }
std::wstring Terminal::QueueFolder() const { return dataFolder + FoldersOf(layout).files; }
std::wstring Terminal::ProfilesFolder() const { return dataFolder + FoldersOf(layout).profiles; }

std::wstring Terminal::ProfileFolder(std::wstring_view profileName) const {
  return PathIn(ProfilesFolder(), profileName);
}

std::wstring Terminal::ActiveProfileFolder() const {
  if (!activeProfile.empty()) return ProfileFolder(activeProfile);
  // Classic terminals spell their default profile "Default".
  return ProfileFolder(layout == TerminalLayout::Classic ? L"Default" : kDefaultProfile);
}

std::wstring Terminal::ChartProfilePath(std::wstring_view profileFileName) const {
  return PathIn(ActiveProfileFolder(), profileFileName);
}

Terminal ClassicTerminal(std::wstring_view root) {
  return Terminal{std::wstring(root), std::wstring(root), std::wstring(root), TerminalLayout::Classic, {}};
}

Terminal DataFolderTerminal(std::wstring_view chosenFolder, std::wstring_view installationFolder,
                            std::wstring_view dataFolder) {
  return Terminal{std::wstring(chosenFolder), std::wstring(installationFolder), std::wstring(dataFolder),
                  TerminalLayout::DataFolder, {}};
}

}  // namespace installer
