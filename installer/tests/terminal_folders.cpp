/*
 * Builds the folders the installer's tests work on: a terminal of the classic layout with its
 * chart profiles, and a package with the built installer beside its files. Names are taken
 * relative to the given temp folder, and full paths come back. The package is written from the
 * same name list and content function that tests can call, so they can work out the bytes to
 * expect in an installed file.
 */
#include "terminal_folders.h"

#include <windows.h>

#include <stdexcept>

#include "win32/long_path.h"
#include "win32/wide_text.h"

std::wstring MakeTerminal(const TempFolder& temp, const std::wstring& name, const std::vector<ChartFile>& charts) {
  temp.MakeFolder(name + L"\\Experts\\Libraries");
  temp.MakeFolder(name + L"\\Experts\\Files");
  // With no charts given, Profiles\Default is not made at all.
  for (const auto& [file, bytes] : charts) temp.WriteFile(name + L"\\Profiles\\Default\\" + file, bytes);
  return temp / name;
}

std::string ChartProfile(const std::string& symbol) {
  return "<chart>\r\nid=1\r\nsymbol=" + symbol + "\r\nperiod=60\r\n<window>\r\nheight=100\r\n</window>\r\n</chart>\r\n";
}

const std::vector<std::wstring>& PackageFileNames() {
  static const std::vector<std::wstring> names{L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll",
                                               L"StdLib.ex4"};
  return names;
}

// The libraries are a real one with the file's name appended: a stand-in terminal loads them as a
// terminal loads an expert's, and each package file still has bytes of its own.
std::string PackageFileContent(const std::wstring& name) {
  const std::string own = "package file " + win32::Utf8FromWide(name) + "\r\n";
  if (!win32::HasExtension(name, L".dll")) return own;
  // Read once per process and reused for both libraries. The empty wide literal in front joins
  // with the macro's narrow one and makes the whole path wide.
  static const std::string library = ReadFileBytes(std::wstring(L"" STAND_IN_LIBRARY));
  return library + own;
}

std::wstring MakePackage(const TempFolder& temp, const std::wstring& folder) {
  for (const std::wstring& name : PackageFileNames()) {
    temp.WriteFile(folder + L"\\Files\\" + name, PackageFileContent(name));
  }
  const std::wstring exe = temp / (folder + L"\\installer.exe");
  // The copy needs the package folder to exist, and writing the files below it has made it by now.
  if (!CopyFileW(L"" INSTALLER_EXE, win32::LongPath(exe).c_str(), FALSE)) {
    throw std::runtime_error("cannot copy " INSTALLER_EXE);
  }
  return exe;
}
