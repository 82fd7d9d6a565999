#include "terminals/expert_presence.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "running_terminal.h"
#include "short_path.h"
#include "temp_folder.h"

namespace installer {
namespace {

// A real library to load under the experts' names.
void PlaceLibrary(const std::wstring& path) {
  // The empty wide literal joins the macro's narrow one and makes the whole path wide. ASSERT_TRUE
  // leaves only this function, so a failed copy is reported but the caller goes on.
  ASSERT_TRUE(CopyFileW(L"" STAND_IN_LIBRARY, path.c_str(), FALSE)) << "cannot place " << testing::PrintToString(path);
}

// Today's terminal with its data folder elsewhere: its installation folder has an MQL4\Libraries
// of its own that it does not load from, and an unrelated folder holds both libraries too.
struct Scene {
  // Declared first because the members below build their paths from it; it is also destroyed last.
  TempFolder temp;
  Terminal terminal = DataFolderTerminal(temp / L"Terminal folder", temp / L"Terminal folder", temp / L"Data folder");
  std::wstring ownLibraries = terminal.LibrariesFolder();
  std::wstring installationLibraries = temp / L"Terminal folder\\MQL4\\Libraries";
  std::wstring otherLibraries = temp / L"Elsewhere";

  Scene() {
    for (const std::wstring& folder : {ownLibraries, installationLibraries, otherLibraries}) {
      // MakeFolder takes a path below the temporary folder, so that folder's path and the
      // backslash after it are cut off.
      temp.MakeFolder(folder.substr(temp.Path().size() + 1));
      for (const wchar_t* name : {L"Vantrel.dll", L"Quorbin.dll"}) PlaceLibrary(folder + L"\\" + name);
    }
  }
};

struct PresenceCase {
  const char* what;
  Side side;
  bool running;
  // The library the stand-in terminal loads, from the scene's folders; empty: none.
  std::wstring (*library)(const Scene&);
  bool seen;
};

const PresenceCase kCases[] = {
    {"its library from its own libraries folder", Side::Processor, true,
     [](const Scene& s) { return s.ownLibraries + L"\\Quorbin.dll"; }, true},
    {"the provider's library from its own libraries folder", Side::Provider, true,
     [](const Scene& s) { return s.ownLibraries + L"\\Vantrel.dll"; }, true},
    {"its library by the short name of its folder, in other letter case", Side::Processor, true,
     [](const Scene& s) { return ShortPath(s.ownLibraries) + L"\\QUORBIN.DLL"; }, true},
    {"no library at all", Side::Processor, true, [](const Scene&) { return std::wstring(); }, false},
    {"a library of that name from another folder", Side::Processor, true,
     [](const Scene& s) { return s.otherLibraries + L"\\Quorbin.dll"; }, false},
    {"that name from the installation folder, not its data folder", Side::Provider, true,
     [](const Scene& s) { return s.installationLibraries + L"\\Vantrel.dll"; }, false},
    {"the other side's library from its own folder", Side::Provider, true,
     [](const Scene& s) { return s.ownLibraries + L"\\Quorbin.dll"; }, false},
    {"a terminal that does not run", Side::Processor, false, [](const Scene&) { return std::wstring(); }, false},
};

TEST(ExpertPresence, SeenOnlyWhenTheTerminalLoadsTheSidesLibraryFromItsOwnFolder) {
  for (const PresenceCase& row : kCases) {
    SCOPED_TRACE(row.what);
    Scene scene;
    // Declared after the scene, so it is destroyed before the folders its program was started
    // from.
    std::optional<RunningTerminal> running;
    if (row.running) {
      TerminalActing acting;
      acting.library = row.library(scene);
      running.emplace(scene.terminal.installationFolder, acting);
    }
    const ExpertPresence presence = ExpertPresenceIn(scene.terminal, row.side);
    EXPECT_EQ(presence.terminalRuns, row.running);
    EXPECT_EQ(presence.expertSeen, row.seen);
    if (running) {
      // Ended only after the look above, which needs the process alive with its library loaded.
      EXPECT_EQ(running->End(), std::optional<DWORD>(0));
    }
  }
}

}  // namespace
}  // namespace installer
