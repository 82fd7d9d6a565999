#include "copy_table.h"

namespace installer {

std::string ExecutableFolder(std::string_view executablePath) {
  const std::size_t slash = executablePath.rfind('\\');
  if (slash == std::string_view::npos) return std::string();
  // "C:\installer.exe" lives in "C:\", not in the drive-relative "C:".
  const bool driveRoot = slash == 2 && executablePath[1] == ':';
  return std::string(executablePath.substr(0, driveRoot ? slash + 1 : slash));
}

std::vector<CopyStep> CopyTable(std::string_view executableFolder, const Terminal& provider,
                                const Terminal& processor) {
  const std::string package = std::string(executableFolder) + "\\Files\\";
  const std::string providerExperts = provider.ExpertsFolder() + "\\";
  const std::string providerLibraries = provider.LibrariesFolder() + "\\";
  const std::string processorExperts = processor.ExpertsFolder() + "\\";
  const std::string processorLibraries = processor.LibrariesFolder() + "\\";
  return {
      {package + "Vantrel.ex4", providerExperts + "Vantrel.ex4", "Can not copy Vantrel.ex4"},
      {package + "Vantrel.dll", providerLibraries + "Vantrel.dll", "Can not copy Vantrel.dll"},
      {package + "StdLib.ex4", providerLibraries + "StdLib.ex4", "Can not copy StdLib.ex4"},
      {package + "Quorbin.ex4", processorExperts + "Quorbin.ex4", "Can not copy Quorbin.ex4"},
      {package + "Quorbin.dll", processorLibraries + "Quorbin.dll", "Can not copy Quorbin.dll"},
      {package + "StdLib.ex4", processorLibraries + "StdLib.ex4", "Can not copy StdLib.ex4"},
  };
}

std::vector<CopyStep> CopyTable(std::string_view executableFolder, std::string_view providerRoot,
                                std::string_view processorRoot) {
  return CopyTable(executableFolder, ClassicTerminal(providerRoot), ClassicTerminal(processorRoot));
}

std::string ChartProfilePath(std::string_view root, std::string_view profileFileName) {
  return ClassicTerminal(root).ChartProfilePath(profileFileName);
}

}  // namespace installer
