/*
 * Builds the paths of an installation as 8-bit text: the executable's folder, the six copies, and
 * a chart file in the Default profile. Here the folders below a terminal's root are fixed, with
 * programs in "experts" and libraries in "experts\Libraries". Nothing is checked against the disk.
 */
#include "install_plan.h"

namespace installer {

std::string ExecutableFolder(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('\\');
  // Only a backslash separates, so a bare "installer.exe" gives an empty folder.
  if (slash == std::string_view::npos) return std::string();
  // "C:\installer.exe" lives in "C:\", not in the drive-relative "C:".
  const bool driveRoot = slash == 2 && executablePath[1] == ':';
  // For "C:\installer.exe" the slash is at 2 and three characters stay, "C:\"; for "C:\a\b.exe" it
  // is at 4 and four stay, "C:\a".
  return std::string(executablePath.substr(0, driveRoot ? slash + 1 : slash));
}

std::vector<CopyStep> CopyTable(std::string_view executableFolder, std::string_view providerRoot,
                                std::string_view processorRoot) {
  const std::string package = std::string(executableFolder) + "\\Files\\";
  const std::string provider(providerRoot);
  const std::string processor(processorRoot);
  return {
      {package + "Vantrel.ex4", provider + "\\experts\\Vantrel.ex4", "Can not copy Vantrel.ex4"},
      {package + "Vantrel.dll", provider + "\\experts\\Libraries\\Vantrel.dll", "Can not copy Vantrel.dll"},
      {package + "StdLib.ex4", provider + "\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
      {package + "Quorbin.ex4", processor + "\\experts\\Quorbin.ex4", "Can not copy Quorbin.ex4"},
      {package + "Quorbin.dll", processor + "\\experts\\Libraries\\Quorbin.dll", "Can not copy Quorbin.dll"},
      {package + "StdLib.ex4", processor + "\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
  };
}

std::string ChartProfilePath(std::string_view root, std::string_view profileFileName) {
  return std::string(root) + "\\Profiles\\Default\\" + std::string(profileFileName);
}

}  // namespace installer
