/*
 * Builds the folder tree that a sequence runs against, together with an in-memory model of the
 * files in it. The constructor writes the package and three terminals to disk, then reads each
 * terminal back to fill its model, so both start out equal. TerminalFiles is also what later
 * checks read the disk with, so the same paths are left out on both sides.
 */
#include "scene.h"

#include <windows.h>

#include <cwctype>
#include <stdexcept>

#include "folder_files.h"
#include "terminal_folders.h"
#include "win32/wide_text.h"

namespace {

// A chart as terminals write them, with one line a hand edit changes.
std::string Chart(int id, const std::string& symbol, const std::string& expert = {}) {
  std::string text = "<chart>\r\nid=" + std::to_string(id) + "\r\nsymbol=" + symbol +
                     "\r\nperiod=60\r\n<window>\r\nheight=100\r\n<indicator>\r\nname=main\r\n</indicator>\r\n</window>\r\n";
  if (!expert.empty()) text += "<expert>\r\nname=" + expert + "\r\nflags=275\r\n<inputs>\r\n</inputs>\r\n</expert>\r\n";
  return text + "</chart>\r\n";
}

}  // namespace

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

std::string Utf8(const std::wstring& text) { return win32::Utf8FromWide(text); }

ModelFiles TerminalFiles(const std::wstring& folder) {
  ModelFiles files;
  for (const auto& [path, bytes] : FilesBelow(folder)) {
    // A path with a trailing backslash is a folder; the model holds files only.
    if (path.back() == L'\\') continue;
    const std::wstring key = Upper(path);
    // The test is made on the upper-case key, so the folder is left out however its name is cased.
    if (key.rfind(L"TESSALINE\\", 0) == 0) continue;
    files[key] = {path, bytes};
  }
  return files;
}

Scene::Scene(std::mt19937& random) : temp_(std::make_unique<TempFolder>()), root_(temp_->Path()) {
  MakePackage(*temp_);
  temp_->MakeFolder(L"logs");
  const std::string packageStdLib = PackageFileContent(L"StdLib.ex4");
  const char* const symbols[] = {"EURUSD", "GBPUSD", "USDJPY"};
  for (int index = 0; index < 3; ++index) {
    const std::wstring name(1, static_cast<wchar_t>(L'A' + index));
    // The generator is drawn from for C alone, so building a scene takes one draw here whatever
    // the outcome.
    const std::wstring terminal = L"terminals\\Terminal " + name + L"\\";
    // A's own library is the package's (the usual case), B's its own; C's either, by the seed.
    const bool packageLibrary = index == 0 || (index == 2 && random() % 2 == 0);
    temp_->WriteFile(terminal + kStdLib, packageLibrary ? packageStdLib : "terminal's own stdlib " + Utf8(name) + "\r\n");
    temp_->WriteFile(terminal + L"MQL4\\Experts\\Moving Average.ex4", "moving average\r\n");
    temp_->MakeFolder(terminal + L"MQL4\\Files");
    for (const wchar_t* profile : {L"default", L"Trading"}) {
      for (int chart = 1; chart <= 2; ++chart) {
        // C's second chart runs another expert: choosing it is refused.
        const std::string expert = index == 2 && chart == 2 ? "MACD Sample" : "";
        temp_->WriteFile(terminal + L"profiles\\" + profile + L"\\chart0" + std::to_wstring(chart) + L".chr",
                         Chart(chart, symbols[(index + chart) % 3], expert));
      }
    }
    // B trades from its "Trading" profile.
    if (index == 1) temp_->WriteFile(terminal + L"profiles\\lastprofile.ini", "Trading\r\n");
    // The substr drops the trailing backslash, because users of the folder path add their own.
    SceneTerminal scene{name, *temp_ / terminal.substr(0, terminal.size() - 1), {}, false, false};
    // Must follow the last write to this terminal: a file written later would be missing from the
    // model.
    scene.trader = TerminalFiles(scene.folder);
    terminals.push_back(std::move(scene));
  }
  // Indexes into terminals, provider first: A with B, then C with A.
  pairs = {{0, 1}, {2, 0}};
}
