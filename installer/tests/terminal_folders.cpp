#include "terminal_folders.h"

#include <windows.h>

#include <stdexcept>

std::string MakeTerminal(const TempFolder& temp, const std::string& name, const std::vector<ChartFile>& charts) {
  temp.MakeFolder(name + "\\Experts\\Libraries");
  temp.MakeFolder(name + "\\Experts\\Files");
  for (const auto& [file, bytes] : charts) temp.WriteFile(name + "\\Profiles\\Default\\" + file, bytes);
  return temp / name;
}

std::string ChartProfile(const std::string& symbol) {
  return "<chart>\r\nid=1\r\nsymbol=" + symbol + "\r\nperiod=60\r\n<window>\r\nheight=100\r\n</window>\r\n</chart>\r\n";
}

const std::vector<std::string>& PackageFileNames() {
  static const std::vector<std::string> names{"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll",
                                              "StdLib.ex4"};
  return names;
}

std::string PackageFileContent(const std::string& name) { return "package file " + name + "\r\n"; }

std::string MakePackage(const TempFolder& temp) {
  for (const std::string& name : PackageFileNames()) temp.WriteFile("package\\Files\\" + name, PackageFileContent(name));
  const std::string exe = temp / "package\\installer.exe";
  if (!CopyFileA(INSTALLER_EXE, exe.c_str(), FALSE)) throw std::runtime_error("cannot copy " INSTALLER_EXE);
  return exe;
}
