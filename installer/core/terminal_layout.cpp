#include "terminal_layout.h"

namespace installer {

namespace {

// The classic spellings are kept exactly: experts go to "experts", while the marker and the
// queue folder are spelled "Experts". Names compare case-blind, but the texts reach users'
// profiles.
constexpr LayoutFolders kClassic{"\\Experts\\Libraries", "\\experts", "\\experts\\Libraries", "\\Experts\\Files",
                                 "\\Profiles\\Default"};
constexpr LayoutFolders kDataFolder{"\\MQL4\\Libraries", "\\MQL4\\Experts", "\\MQL4\\Libraries", "\\MQL4\\Files",
                                    "\\profiles\\default"};

}  // namespace

const LayoutFolders& FoldersOf(TerminalLayout layout) {
  return layout == TerminalLayout::Classic ? kClassic : kDataFolder;
}

std::string Terminal::ExpertsFolder() const { return dataFolder + FoldersOf(layout).experts; }
std::string Terminal::LibrariesFolder() const { return dataFolder + FoldersOf(layout).libraries; }
std::string Terminal::QueueFolder() const { return dataFolder + FoldersOf(layout).files; }
std::string Terminal::ProfilesFolder() const { return dataFolder + FoldersOf(layout).profiles; }

std::string Terminal::ChartProfilePath(std::string_view profileFileName) const {
  return ProfilesFolder() + "\\" + std::string(profileFileName);
}

Terminal ClassicTerminal(std::string_view root) {
  return Terminal{std::string(root), std::string(root), std::string(root), TerminalLayout::Classic};
}

Terminal DataFolderTerminal(std::string_view chosenFolder, std::string_view installationFolder,
                            std::string_view dataFolder) {
  return Terminal{std::string(chosenFolder), std::string(installationFolder), std::string(dataFolder),
                  TerminalLayout::DataFolder};
}

}  // namespace installer
