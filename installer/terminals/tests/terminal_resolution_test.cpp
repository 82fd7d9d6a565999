// How chosen folders resolve to terminals, on real folders laid out like today's and classic
// terminals, with an application-data folder of the test's own.

#include "terminals/terminal_resolution.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "file_checks.h"
#include "temp_folder.h"
#include "utf16_text.h"

namespace installer {
namespace {

// Gives another spelling of a path that Windows still opens as the same folder.
std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

// Sets a folder's last write time to the given day of January 2024.
void SetFolderDay(const std::wstring& path, WORD day) {
  // A folder can be opened this way only with FILE_FLAG_BACKUP_SEMANTICS, and the right to write
  // attributes is enough for SetFileTime.
  const win32::KernelHandle folder(CreateFileW(win32::LongPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                               FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  ASSERT_TRUE(folder) << path;
  // The third field is the day of the week, which the conversion ignores; the time is noon UTC.
  SYSTEMTIME when{2024, 1, 0, day, 12, 0, 0, 0};
  FILETIME time;
  SystemTimeToFileTime(&when, &time);
  // The two null pointers leave the creation and last access times as they are.
  EXPECT_TRUE(SetFileTime(folder.Get(), nullptr, nullptr, &time));
}

// The chosen folder "MT4 Inst" and data folders under "AppData\MetaQuotes\Terminal".
class ResolutionTest : public testing::Test {
 protected:
  std::wstring Chosen() const { return temp_ / L"Program Files\\MT4 Inst"; }
  // Lies in the test's own folder, so terminals really installed on the computer cannot change a
  // result.
  std::wstring AppData() const { return temp_ / L"AppData\\Roaming"; }
  std::wstring DataFolder(const std::wstring& id) const { return AppData() + L"\\MetaQuotes\\Terminal\\" + id; }
  // For the TempFolder calls, which take paths below the temporary folder. The path given must lie
  // below it, as the cut goes by length alone.
  std::wstring Relative(const std::wstring& path) const { return path.substr(temp_.Path().size() + 1); }

  // Two bytes are enough, as the file is looked for and not started.
  void InstallTerminalProgram() const { temp_.WriteFile(Relative(Chosen()) + L"\\terminal.exe", "MZ"); }
  // A data folder with the given origin.txt bytes (none when nullopt) and MQL4\Libraries if asked.
  void AddDataFolder(const std::wstring& id, const std::optional<std::string>& origin, bool libraries = true) const {
    // Made for every data folder, since the time of this profile folder decides between two that
    // match.
    temp_.MakeFolder(Relative(DataFolder(id)) + L"\\profiles\\default");
    if (origin) temp_.WriteFile(Relative(DataFolder(id)) + L"\\origin.txt", *origin);
    if (libraries) temp_.MakeFolder(Relative(DataFolder(id)) + L"\\MQL4\\Libraries");
  }
  std::optional<Terminal> Resolve() const { return ResolveTerminal(Chosen(), AppData()); }

  TempFolder temp_;
};

TEST_F(ResolutionTest, ChosenFolderMarkers) {
  // A marker is the Libraries folder itself: the last row has MQL4 and Experts without it and is
  // no terminal.
  const struct {
    const char* name;
    std::vector<const wchar_t*> folders;  // below the chosen folder
    std::optional<TerminalLayout> layout;
  } cases[] = {
      {"portable", {L"MQL4\\Libraries"}, TerminalLayout::DataFolder},
      {"classic", {L"Experts\\Libraries"}, TerminalLayout::Classic},
      {"both markers: the data folder wins", {L"Experts\\Libraries", L"MQL4\\Libraries"}, TerminalLayout::DataFolder},
      {"no marker", {L"MQL4\\Experts", L"Experts"}, std::nullopt},
  };
  for (const auto& c : cases) {
    // A folder of its own for each row, or the markers of earlier rows would still be there.
    TempFolder temp;
    const std::wstring chosen = temp / L"MT4";
    for (const wchar_t* folder : c.folders) temp.MakeFolder(L"MT4\\" + std::wstring(folder));
    // This application-data folder does not exist, so the chosen folder alone must give the
    // answer.
    const std::optional<Terminal> terminal = ResolveTerminal(chosen, temp / L"AppData");
    ASSERT_EQ(terminal.has_value(), c.layout.has_value()) << c.name;
    // The row without a marker ends here, its absence already checked above.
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
    // Each form is built from the path at run time, because the temporary folder is not known
    // before.
    std::string (*origin)(const std::wstring& installation);
  } cases[] = {
      {"UTF-16LE with a byte-order mark", [](const std::wstring& path) { return Utf16LEWithMark(path); }},
      {"8-bit text", [](const std::wstring& path) { return Ansi(path); }},
      {"UTF-8 with a byte-order mark",
       [](const std::wstring& path) { return "\xEF\xBB\xBF" + win32::Utf8FromWide(path); }},
      {"other letter case, a trailing backslash and blanks",
       [](const std::wstring& path) { return Utf16LEWithMark(L" " + Upper(path) + L"\\\r\n"); }},
  };
  InstallTerminalProgram();
  for (const auto& c : cases) {
    // The id stays the same, so each round's origin.txt takes the place of the last one and no
    // second data folder can match.
    AddDataFolder(L"0123456789ABCDEF0123456789ABCDEF", c.origin(Chosen()));
    const std::optional<Terminal> terminal = Resolve();
    ASSERT_TRUE(terminal) << c.name;
    EXPECT_EQ(terminal->layout, TerminalLayout::DataFolder) << c.name;
    EXPECT_EQ(terminal->dataFolder, DataFolder(L"0123456789ABCDEF0123456789ABCDEF")) << c.name;
    EXPECT_EQ(terminal->chosenFolder, Chosen()) << c.name;
    // The spelling of the chosen folder is kept, even in the last row, where origin.txt has it in
    // capitals.
    EXPECT_EQ(terminal->installationFolder, Chosen()) << c.name;
  }
}

TEST_F(ResolutionTest, OnlyAMatchingWellFormedDataFolderCounts) {
  InstallTerminalProgram();
  AddDataFolder(L"A1", Utf16LEWithMark(temp_ / L"Program Files\\Other MT4"));
  AddDataFolder(L"B2", std::nullopt);
  AddDataFolder(L"C3", std::string());
  // A byte-order mark followed by half a UTF-16 unit. The length is given in full for this text
  // and the next, which begins with a zero byte and would otherwise be taken as empty.
  AddDataFolder(L"D4", std::string("\xFF\xFE\x01", 3));
  AddDataFolder(L"E5", std::string("\x00\x13\x37garbage\r\nmore", 17));
  // Names the right installation, but has no MQL4\Libraries to install into.
  AddDataFolder(L"F6", Utf16LEWithMark(Chosen()), /*libraries=*/false);
  // Longer than 64 KiB and without any path in it.
  AddDataFolder(L"G7", std::string(70000, 'x'));
  EXPECT_FALSE(Resolve()) << "no data folder names it as it should";

  // Added beside the others, which shows that unusable data folders are passed over and do not end
  // the search.
  AddDataFolder(L"H8", Utf16LEWithMark(Chosen()));
  const std::optional<Terminal> terminal = Resolve();
  ASSERT_TRUE(terminal);
  EXPECT_EQ(terminal->dataFolder, DataFolder(L"H8"));
}

TEST_F(ResolutionTest, OfTwoMatchingDataFoldersTheOneWhoseProfilesChangedLast) {
  InstallTerminalProgram();
  AddDataFolder(L"OLD", Utf16LEWithMark(Chosen()));
  AddDataFolder(L"NEW", Utf16LEWithMark(Chosen()));
  // NEW is the middle one both in the order of making and by name (MID, NEW, OLD), so taking the
  // first or the last found would fail.
  AddDataFolder(L"MID", Utf16LEWithMark(Chosen()));
  // Set after all folders are complete, since making an entry inside a folder changes its last
  // write time.
  SetFolderDay(DataFolder(L"OLD") + L"\\profiles\\default", 1);
  SetFolderDay(DataFolder(L"NEW") + L"\\profiles\\default", 20);
  SetFolderDay(DataFolder(L"MID") + L"\\profiles\\default", 10);
  const std::optional<Terminal> terminal = Resolve();
  ASSERT_TRUE(terminal);
  EXPECT_EQ(terminal->dataFolder, DataFolder(L"NEW"));
}

TEST_F(ResolutionTest, WithoutTerminalProgramOrApplicationDataThereIsNoTerminal) {
  AddDataFolder(L"H8", Utf16LEWithMark(Chosen()));
  // The chosen folder exists and a data folder names it, so terminal.exe is the one thing wanting;
  // once it is added below, the same call succeeds.
  temp_.MakeFolder(Relative(Chosen()));
  EXPECT_FALSE(Resolve()) << "no terminal.exe";

  InstallTerminalProgram();
  EXPECT_TRUE(Resolve());
  // The chosen folder has no marker of its own, so without data folders to search nothing can be
  // found.
  EXPECT_FALSE(ResolveTerminal(Chosen(), temp_ / L"missing"));
  EXPECT_FALSE(ResolveTerminal(Chosen(), L""));
}

TEST_F(ResolutionTest, ADataFolderChosenItselfKnowsItsInstallationFolder) {
  InstallTerminalProgram();
  AddDataFolder(L"H8", Utf16LEWithMark(Chosen()));
  // The chosen folder carries the marker itself, so no search is needed to find the data folder;
  // the installation folder comes from its origin.txt.
  const std::optional<Terminal> direct = ResolveTerminal(DataFolder(L"H8"), AppData());
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->layout, TerminalLayout::DataFolder);
  EXPECT_EQ(direct->dataFolder, DataFolder(L"H8"));
  EXPECT_EQ(direct->installationFolder, Chosen());
}

TEST_F(ResolutionTest, SameTerminalFolderHoweverItWasChosen) {
  InstallTerminalProgram();
  AddDataFolder(L"H8", Utf16LEWithMark(Chosen()));
  temp_.MakeFolder(L"Classic\\Experts\\Libraries");
  const Terminal byInstallation = *Resolve();
  const Terminal byDataFolder = *ResolveTerminal(DataFolder(L"H8"), AppData());
  const Terminal classic = ClassicTerminal(temp_ / L"Classic");

  // The two were chosen by different folders and agree in their data folder.
  EXPECT_TRUE(SameTerminalFolder(byInstallation, byDataFolder));
  EXPECT_TRUE(SameTerminalFolder(classic, ClassicTerminal(Upper(temp_ / L"Classic"))));
  EXPECT_TRUE(SameTerminalFolder(classic, ClassicTerminal(temp_ / L"Classic\\")));
  EXPECT_FALSE(SameTerminalFolder(byInstallation, classic));
  // Neither folder exists. Two folders that cannot be found must not pass for the same one.
  EXPECT_FALSE(SameTerminalFolder(ClassicTerminal(temp_ / L"missing1"), ClassicTerminal(temp_ / L"missing2")));
}

TEST(TerminalRoot, NeedsAnExpertsLibrariesFolder) {
  TempFolder temp;
  temp.MakeFolder(L"mt4\\Experts\\Libraries");
  // The path is there, but its last part is a file, so a test for mere existence would accept it
  // wrongly.
  temp.WriteFile(L"fake\\Experts\\Libraries", "a file, not a folder");
  // There is no terminal.exe here: a folder with the marker is taken as it is. The next line finds
  // it in other letter case.
  EXPECT_TRUE(ResolveTerminal(temp / L"mt4").has_value());
  EXPECT_TRUE(ResolveTerminal(temp / L"MT4").has_value());
  EXPECT_FALSE(ResolveTerminal(temp / L"fake").has_value());
  EXPECT_FALSE(ResolveTerminal(temp / L"missing").has_value());
}

}  // namespace
}  // namespace installer
