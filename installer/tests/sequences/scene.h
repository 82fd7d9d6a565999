#pragma once
// The scene of the sequence property: three terminals (today's layout, kept in their own folder)
// paired as A-B and C-A, a package beside the installer's test twin, and the model: what each
// trader last had in each terminal, outside Tessaline's own folder.

#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "temp_folder.h"

// A file by its path below the terminal folder in upper case (names compare case-blind there).
struct ModelFile {
  std::wstring path;  // as first written
  std::string bytes;
};
using ModelFiles = std::map<std::wstring, ModelFile>;

struct SceneTerminal {
  std::wstring name;    // "A", "B", "C"
  std::wstring folder;  // full path
  ModelFiles trader;    // what the trader last had there
  // A run of Tessaline may have left something here since the last completed uninstallation.
  bool mayHoldTessaline = false;
  // The test damaged its install record: an uninstallation that refuses it says why, and that is
  // the trader's to mend by hand.
  bool recordDamaged = false;
};

struct Pair {
  int provider;
  int processor;
};

inline constexpr const wchar_t* kStdLib = L"MQL4\\Libraries\\stdlib.ex4";
inline constexpr const wchar_t* kRecord = L"Tessaline\\installed.ini";

class Scene {
 public:
  explicit Scene(std::mt19937& random);

  std::vector<SceneTerminal> terminals;
  std::vector<Pair> pairs;

  const std::wstring& Root() const { return root_; }
  std::wstring Installer() const { return root_ + L"\\package\\installer.exe"; }
  std::wstring Log() const { return root_ + L"\\logs\\runs.log"; }
  // Every fault plays below this folder: the terminals, not the package nor the log.
  std::wstring FaultScope() const { return root_ + L"\\terminals"; }

  // The folder outlives the test, for a look at a failure.
  void Keep() { temp_.release(); }

 private:
  std::unique_ptr<TempFolder> temp_;
  std::wstring root_;
};

// The files below a terminal folder outside "Tessaline\", by upper-case path.
ModelFiles TerminalFiles(const std::wstring& folder);
std::wstring Upper(std::wstring text);
std::string Utf8(const std::wstring& text);
