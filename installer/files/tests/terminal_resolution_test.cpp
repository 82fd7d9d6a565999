// How chosen folders resolve to terminals, on real folders laid out like today's and classic
// terminals, with an application-data folder of the test's own.

#include "files/terminal_resolution.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "files/data_folders.h"
#include "handles.h"
#include "temp_folder.h"
#include "utf16_text.h"

namespace installer {
namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return text;
}

// Sets a folder's last write time to the given day of January 2024.
void SetFolderDay(const std::string& path, WORD day) {
  const UniqueHandle folder(CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(folder) << path;
  SYSTEMTIME when{2024, 1, 0, day, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&when, &time);
  EXPECT_TRUE(SetFileTime(folder.Get(), nullptr, nullptr, &time));
}

// The chosen folder "MT4 Inst" and data folders under "AppData\MetaQuotes\Terminal".
class ResolutionTest : public testing::Test {
 protected:
  std::string Chosen() const { return temp_ / "Program Files\\MT4 Inst"; }
  std::string AppData() const { return temp_ / "AppData\\Roaming"; }
  std::string DataFolder(const std::string& id) const { return AppData() + "\\MetaQuotes\\Terminal\\" + id; }
  std::string Relative(const std::string& path) const { return path.substr(temp_.Path().size() + 1); }

  void InstallTerminalProgram() const { temp_.WriteFile(Relative(Chosen()) + "\\terminal.exe", "MZ"); }
  // A data folder with the given origin.txt bytes (none when nullopt) and MQL4\Libraries if asked.
  void AddDataFolder(const std::string& id, const std::optional<std::string>& origin, bool libraries = true) const {
    temp_.MakeFolder(Relative(DataFolder(id)) + "\\profiles\\default");
    if (origin) temp_.WriteFile(Relative(DataFolder(id)) + "\\origin.txt", *origin);
    if (libraries) temp_.MakeFolder(Relative(DataFolder(id)) + "\\MQL4\\Libraries");
  }
  std::optional<Terminal> Resolve() const { return ResolveTerminal(Chosen(), AppData()); }

  TempFolder temp_;
};

TEST_F(ResolutionTest, ChosenFolderMarkers) {
  const struct {
    const char* name;
    std::vector<const char*> folders;  // below the chosen folder
    std::optional<TerminalLayout> layout;
  } cases[] = {
      {"portable", {"MQL4\\Libraries"}, TerminalLayout::DataFolder},
      {"classic", {"Experts\\Libraries"}, TerminalLayout::Classic},
      {"both markers: the data folder wins", {"Experts\\Libraries", "MQL4\\Libraries"}, TerminalLayout::DataFolder},
      {"no marker", {"MQL4\\Experts", "Experts"}, std::nullopt},
  };
  for (const auto& c : cases) {
    TempFolder temp;
    const std::string chosen = temp / "MT4";
    for (const char* folder : c.folders) temp.MakeFolder(std::string("MT4\\") + folder);
    const std::optional<Terminal> terminal = ResolveTerminal(chosen, temp / "AppData");
    ASSERT_EQ(terminal.has_value(), c.layout.has_value()) << c.name;
    if (!terminal) continue;
    EXPECT_EQ(terminal->layout, *c.layout) << c.name;
    EXPECT_EQ(terminal->chosenFolder, chosen) << c.name;
    EXPECT_EQ(terminal->dataFolder, chosen) << c.name;
    EXPECT_EQ(terminal->installationFolder, chosen) << c.name;
  }
}

TEST_F(ResolutionTest, InstallationFolderFindsTheDataFolderThatNamesIt) {
  const struct {
    const char* name;
    std::string (*origin)(const std::string& installation);
  } cases[] = {
      {"UTF-16LE with a byte-order mark", [](const std::string& path) { return Utf16LEWithMark(path); }},
      {"8-bit text", [](const std::string& path) { return path; }},
      {"UTF-8 with a byte-order mark", [](const std::string& path) { return "\xEF\xBB\xBF" + path; }},
      {"other letter case, a trailing backslash and blanks",
       [](const std::string& path) { return Utf16LEWithMark(" " + Upper(path) + "\\\r\n"); }},
  };
  InstallTerminalProgram();
  for (const auto& c : cases) {
    AddDataFolder("0123456789ABCDEF0123456789ABCDEF", c.origin(Chosen()));
    const std::optional<Terminal> terminal = Resolve();
    ASSERT_TRUE(terminal) << c.name;
    EXPECT_EQ(terminal->layout, TerminalLayout::DataFolder) << c.name;
    EXPECT_EQ(terminal->dataFolder, DataFolder("0123456789ABCDEF0123456789ABCDEF")) << c.name;
    EXPECT_EQ(terminal->chosenFolder, Chosen()) << c.name;
    EXPECT_EQ(terminal->installationFolder, Chosen()) << c.name;
  }
}

TEST_F(ResolutionTest, OnlyAMatchingWellFormedDataFolderCounts) {
  InstallTerminalProgram();
  AddDataFolder("A1", Utf16LEWithMark(temp_ / "Program Files\\Other MT4"));
  AddDataFolder("B2", std::nullopt);
  AddDataFolder("C3", std::string());
  AddDataFolder("D4", std::string("\xFF\xFE\x01", 3));
  AddDataFolder("E5", std::string("\x00\x13\x37garbage\r\nmore", 17));
  AddDataFolder("F6", Utf16LEWithMark(Chosen()), /*libraries=*/false);
  AddDataFolder("G7", std::string(70000, 'x'));
  EXPECT_FALSE(Resolve()) << "no data folder names it as it should";

  AddDataFolder("H8", Utf16LEWithMark(Chosen()));
  const std::optional<Terminal> terminal = Resolve();
  ASSERT_TRUE(terminal);
  EXPECT_EQ(terminal->dataFolder, DataFolder("H8"));
}

TEST_F(ResolutionTest, OfTwoMatchingDataFoldersTheOneWhoseProfilesChangedLast) {
  InstallTerminalProgram();
  AddDataFolder("OLD", Utf16LEWithMark(Chosen()));
  AddDataFolder("NEW", Utf16LEWithMark(Chosen()));
  AddDataFolder("MID", Utf16LEWithMark(Chosen()));
  SetFolderDay(DataFolder("OLD") + "\\profiles\\default", 1);
  SetFolderDay(DataFolder("NEW") + "\\profiles\\default", 20);
  SetFolderDay(DataFolder("MID") + "\\profiles\\default", 10);
  const std::optional<Terminal> terminal = Resolve();
  ASSERT_TRUE(terminal);
  EXPECT_EQ(terminal->dataFolder, DataFolder("NEW"));
}

TEST_F(ResolutionTest, WithoutTerminalProgramOrApplicationDataThereIsNoTerminal) {
  AddDataFolder("H8", Utf16LEWithMark(Chosen()));
  temp_.MakeFolder(Relative(Chosen()));
  EXPECT_FALSE(Resolve()) << "no terminal.exe";

  InstallTerminalProgram();
  EXPECT_TRUE(Resolve());
  EXPECT_FALSE(ResolveTerminal(Chosen(), temp_ / "missing"));
  EXPECT_FALSE(ResolveTerminal(Chosen(), ""));
}

TEST_F(ResolutionTest, ADataFolderChosenItselfKnowsItsInstallationFolder) {
  InstallTerminalProgram();
  AddDataFolder("H8", Utf16LEWithMark(Chosen()));
  const std::optional<Terminal> direct = ResolveTerminal(DataFolder("H8"), AppData());
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->layout, TerminalLayout::DataFolder);
  EXPECT_EQ(direct->dataFolder, DataFolder("H8"));
  EXPECT_EQ(direct->installationFolder, Chosen());
}

TEST_F(ResolutionTest, SameTerminalFolderHoweverItWasChosen) {
  InstallTerminalProgram();
  AddDataFolder("H8", Utf16LEWithMark(Chosen()));
  temp_.MakeFolder("Classic\\Experts\\Libraries");
  const Terminal byInstallation = *Resolve();
  const Terminal byDataFolder = *ResolveTerminal(DataFolder("H8"), AppData());
  const Terminal classic = ClassicTerminal(temp_ / "Classic");

  EXPECT_TRUE(SameTerminalFolder(byInstallation, byDataFolder));
  EXPECT_TRUE(SameTerminalFolder(classic, ClassicTerminal(Upper(temp_ / "Classic"))));
  EXPECT_TRUE(SameTerminalFolder(classic, ClassicTerminal(temp_ / "Classic\\")));
  EXPECT_FALSE(SameTerminalFolder(byInstallation, classic));
  EXPECT_FALSE(SameTerminalFolder(ClassicTerminal(temp_ / "missing1"), ClassicTerminal(temp_ / "missing2")));
}

TEST(TerminalRoot, NeedsAnExpertsLibrariesFolder) {
  TempFolder temp;
  temp.MakeFolder("mt4\\Experts\\Libraries");
  temp.WriteFile("fake\\Experts\\Libraries", "a file, not a folder");
  EXPECT_TRUE(IsTerminalRoot(temp / "mt4"));
  EXPECT_TRUE(IsTerminalRoot(temp / "MT4"));
  EXPECT_FALSE(IsTerminalRoot(temp / "fake"));
  EXPECT_FALSE(IsTerminalRoot(temp / "missing"));
}

}  // namespace
}  // namespace installer
