// The one entry in the list of installed programs for every terminal Tessaline is in, on three
// classic terminals installed as pairs (Alpha, Beta) and (Alpha, Gamma); and one run at a time.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "folder_files.h"
#include "installation_checks.h"
#include "installed_programs.h"
#include "program_run.h"
#include "temp_folder.h"
#include "terminal_folders.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"
#include "window_driver.h"
#include "wine_drive.h"

using namespace windriver;

namespace {

std::string Said(const std::wstring& message) { return win32::Utf8FromWide(message) + "\r\n"; }

// Everything of a terminal but its Tessaline folder, whose backups stay after an uninstallation.
FolderFiles OutsideTessaline(const std::wstring& terminal) {
  // Paths are relative to the terminal, and the prefix ends in a backslash:
  // "Tessaline\installed.ini" is dropped, while a file named "Tessaline.txt" would still be
  // compared. erase returns the next element, which keeps the iterator valid.
  FolderFiles files = FilesBelow(terminal);
  for (auto file = files.begin(); file != files.end();) {
    file = file->first.rfind(L"Tessaline\\", 0) == 0 ? files.erase(file) : std::next(file);
  }
  return files;
}

std::size_t ExpertBlocks(const std::string& chart) {
  std::size_t count = 0;
  for (std::size_t at = chart.find("<expert>"); at != std::string::npos; at = chart.find("<expert>", at + 1)) ++count;
  return count;
}

// Gives each test three fresh terminals, a package and a list of installed programs without
// Tessaline. Tests install pairs, uninstall through the program or through the entry, and then
// compare terminals with their snapshots in `untouched`. The list and the uninstaller's copy
// belong to the whole machine, not to `temp`, so they are wiped on both sides of a test, and two
// of these tests can't run side by side.
class OneEntryTest : public testing::Test {
 protected:
  void SetUp() override {
    ForgetInstalledPrograms();
    exe = MakePackage(temp);
    for (const wchar_t* name : {L"Terminal Alpha", L"Terminal Beta", L"Terminal Gamma"}) {
      // The keys are the paths MakeTerminal returns; they have to equal Alpha(), Beta() and
      // Gamma(), because untouched.at() throws on any other spelling.
      untouched[MakeTerminal(temp, name, {{L"chart01.chr", ChartProfile("EURUSD")}})] = {};
    }
    // Snapshots are taken before any installer runs; one taken later would accept leftovers as
    // original.
    for (auto& [terminal, files] : untouched) files = FilesBelow(terminal);
  }

  void TearDown() override { ForgetInstalledPrograms(); }

  std::wstring Alpha() const { return temp / L"Terminal Alpha"; }
  std::wstring Beta() const { return temp / L"Terminal Beta"; }
  std::wstring Gamma() const { return temp / L"Terminal Gamma"; }

  SilentRun Run(const std::wstring& arguments) const { return Run(exe, arguments); }
  SilentRun Run(const std::wstring& program, const std::wstring& arguments) const {
    return RunWithoutWindows(program, temp.Path(), arguments, temp / L"standard error.txt");
  }

  static std::wstring Pair(const std::wstring& provider, const std::wstring& processor) {
    return L" /provider=" + Quoted(provider) + L" /processor=" + Quoted(processor);
  }

  // Without charts: a clean terminal is then the one it was, byte for byte.
  void Install(const std::wstring& provider, const std::wstring& processor) const {
    const SilentRun run = Run(L"/silent" + Pair(provider, processor) + L" /provider-chart=none /processor-chart=none");
    // An ASSERT leaves only this function, which is why callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  }

  // As the list runs it: the program in quotes, then its arguments.
  SilentRun UninstallThroughTheEntry() const {
    const std::optional<std::wstring> quiet = EntryText(L"Tessaline", L"QuietUninstallString");
    if (!quiet) {
      ADD_FAILURE() << "no entry";
      return {};
    }
    const std::wstring uninstaller = UninstallerCopy();
    // Skips the quoted program and the space after it. With a quoted path of 42 characters the
    // space is at index 42 and the arguments start at 43. This holds only while the string starts
    // with exactly this quoted path.
    return Run(uninstaller, quiet->substr(Quoted(uninstaller).size() + 1));
  }

  void ExpectClean(const std::wstring& terminal) const {
    EXPECT_EQ(OutsideTessaline(terminal), untouched.at(terminal)) << win32::Utf8FromWide(terminal);
    // Checked on its own, because OutsideTessaline leaves the folder with the record out of the
    // comparison.
    EXPECT_FALSE(FileExists(terminal + L"\\Tessaline\\installed.ini")) << win32::Utf8FromWide(terminal);
  }

  void ExpectInstalled(const std::wstring& terminal) const {
    EXPECT_TRUE(FileExists(terminal + L"\\Tessaline\\installed.ini")) << win32::Utf8FromWide(terminal);
    EXPECT_TRUE(FileExists(terminal + L"\\experts\\Libraries\\StdLib.ex4")) << win32::Utf8FromWide(terminal);
  }

  void ExpectEntryAndUninstallerGone() const {
    EXPECT_TRUE(TessalineEntries().empty());
    // The last uninstallation takes its own program along, at the next restart while it runs.
    EXPECT_TRUE(!FileExists(UninstallerCopy()) || DeletedAtRestart(UninstallerCopy()));
  }

  TempFolder temp;
  std::wstring exe;
  std::map<std::wstring, FolderFiles> untouched;  // each terminal as made
};

// ---- The entry's own uninstallation: every terminal listed.

struct ListRow {
  const char* name;
  bool betaGone;  // Beta's folder deleted before the uninstallation
};

class EntryUninstallTest : public OneEntryTest, public testing::WithParamInterface<ListRow> {};

TEST_P(EntryUninstallTest, CleansEveryListedTerminalAndTakesTheEntryAlong) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Gamma()));
  ASSERT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
  EXPECT_EQ(EntryText(L"Tessaline", L"UninstallString"), Quoted(UninstallerCopy()) + L" /uninstall /all");
  const std::wstring betaAside = temp / L"Beta aside";
  if (GetParam().betaGone) {
    // Moved instead of deleted: the uninstallation finds no folder at the old path, while the
    // files can still be compared afterwards.
    ASSERT_TRUE(MoveFileW(win32::LongPath(Beta()).c_str(), win32::LongPath(betaAside).c_str()));
  }
  // Read after the installations and the move, so it holds the installed state, which the
  // uninstallation must leave alone at its new place.
  const FolderFiles betaBefore = GetParam().betaGone ? FilesBelow(betaAside) : FolderFiles{};

  const SilentRun run = UninstallThroughTheEntry();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_FALSE(run.windowAppeared);
  ExpectClean(Alpha());
  ExpectClean(Gamma());
  if (GetParam().betaGone) {
    EXPECT_EQ(run.standardError, "Tessaline is removed; these folders no longer exist, so nothing was removed from them: " +
                                     win32::Utf8FromWide(Quoted(Beta())) + "\r\n");
    EXPECT_EQ(FilesBelow(betaAside), betaBefore);
  } else {
    EXPECT_EQ(run.standardError, "Tessaline is removed\r\n");
    ExpectClean(Beta());
  }
  ExpectEntryAndUninstallerGone();
}

const ListRow kListRows[] = {{"every folder there", false}, {"one folder gone", true}};

INSTANTIATE_TEST_SUITE_P(Rows, EntryUninstallTest, testing::ValuesIn(kListRows),
                         [](const testing::TestParamInfo<ListRow>& row) {
                           std::string name = row.param.name;
                           // GoogleTest accepts only letters, digits and underscores here: "one
                           // folder gone" becomes "one_folder_gone".
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

// ---- One terminal taken out; the entry stays for the others.

TEST_F(OneEntryTest, UninstallingOneTerminalKeepsTheEntryForTheRest) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Gamma()));

  // Gamma was installed as the processor but is named with /provider: an uninstallation goes by
  // the folder, not by the role it had.
  const SilentRun one = Run(L"/uninstall /silent /provider=" + Quoted(Gamma()));
  EXPECT_EQ(one.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(one.standardError, "Tessaline is removed\r\n");
  ExpectClean(Gamma());
  ExpectInstalled(Alpha());
  ExpectInstalled(Beta());
  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
  EXPECT_TRUE(FileExists(UninstallerCopy()));

  // Gamma left the list: with its folder gone, the entry's uninstallation does not name it.
  ASSERT_TRUE(MoveFileW(win32::LongPath(Gamma()).c_str(), win32::LongPath(temp / L"Gamma aside").c_str()));
  // The plain message is what proves the point: had Gamma still been listed, the text would name
  // its missing folder, as in the test with Beta gone.
  const SilentRun rest = UninstallThroughTheEntry();
  EXPECT_EQ(rest.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(rest.standardError, "Tessaline is removed\r\n");
  ExpectClean(Alpha());
  ExpectClean(Beta());
  ExpectEntryAndUninstallerGone();
}

TEST_F(OneEntryTest, ATerminalItWasNeverInIsNamedSoAndLeftAsItWas) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  const SilentRun run = Run(L"/uninstall /silent /provider=" + Quoted(Gamma()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(run.standardError, Said(L"Tessaline was never installed in " + Quoted(Gamma())));
  // The whole tree is compared, not just what OutsideTessaline keeps, so a Tessaline folder with
  // files in it would count as a change.
  EXPECT_EQ(FilesBelow(Gamma()), untouched.at(Gamma()));
  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
}

// ---- Each terminal on its own.

// Beta's record damaged by hand: Beta is refused and named with why, Alpha is still removed and
// named, and only Beta stays listed.
TEST_F(OneEntryTest, ADamagedRecordStopsOnlyItsOwnTerminal) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  const std::wstring record = Beta() + L"\\Tessaline\\installed.ini";
  // The valid record is kept and one line it can't parse is appended. WriteFile takes a path below
  // `temp`, ReadFileBytes a full one.
  temp.WriteFile(L"Terminal Beta\\Tessaline\\installed.ini", ReadFileBytes(record) + "garbage\r\n");
  const FolderFiles beta = FilesBelow(Beta());

  const SilentRun run = UninstallThroughTheEntry();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_EQ(run.standardError, Said(L"Tessaline is removed from " + Quoted(Alpha()) +
                                    L"\r\nTessaline is not removed from " + Quoted(Beta()) + L": " +
                                    installer::messages::UnreadableInstallRecord(record)));
  ExpectClean(Alpha());
  EXPECT_EQ(FilesBelow(Beta()), beta);
  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
}

// A run killed as soon as its first record is written, before it could reach its end: its
// terminals are listed already, so the entry's uninstallation still finds and cleans them.
TEST_F(OneEntryTest, ARunKilledPartWayIsStillFoundByTheEntrysUninstallation) {
  // This file's appearance is the signal to kill the run. The test relies on the terminals being
  // listed before it is written.
  const std::wstring record = Alpha() + L"\\Tessaline\\installed.ini";
  {
    LaunchedProgram run(exe, temp.Path(), L"/silent" + Pair(Alpha(), Beta()) + L" /provider-chart=none /processor-chart=none");
    while (!FileExists(record) && run.IsRunning()) Sleep(0);
    // The loop also ends when the run exits by itself, so an early failure doesn't hang the test;
    // the assertion on the record then catches it.
    run.Terminate();
  }
  ASSERT_TRUE(FileExists(record));
  const SilentRun uninstall = UninstallThroughTheEntry();
  EXPECT_EQ(uninstall.exitCode, std::optional<DWORD>(0)) << uninstall.standardError;
  ExpectClean(Alpha());
  ExpectClean(Beta());
  ExpectEntryAndUninstallerGone();
}

// A run that fails and puts everything back leaves no terminal listed that it was never in.
TEST_F(OneEntryTest, ARunPutBackWholeLeavesNothingListed) {
  temp.MakeFolder(L"Terminal Beta\\experts\\Quorbin.ex4");  // no file can take this name
  // Quorbin goes to the processor, here Beta, so the copy fails there. Run is used instead of
  // Install because exit code 1 is expected.
  const SilentRun run = Run(L"/silent" + Pair(Alpha(), Beta()) + L" /provider-chart=none /processor-chart=none");
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_TRUE(TessalineEntries().empty());
  // Beta isn't compared with its snapshot, which lacks the folder made above.
  ExpectClean(Alpha());
}

// The log of /all is checked against every listed terminal, as it is against named ones.
TEST_F(OneEntryTest, ALogInsideAListedTerminalIsABadCommandLineForAll) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  // The log path is Beta's own record, so a log opened before the check would change the bytes
  // compared below.
  const std::wstring log = Beta() + L"\\Tessaline\\installed.ini";
  const FolderFiles before = FilesBelow(Beta());
  const SilentRun run = Run(L"/uninstall /all /silent /log=" + Quoted(log));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(2));
  EXPECT_NE(run.standardError.find(win32::Utf8FromWide(
                installer::messages::LogInsideRunFolder(log, Beta() + L"\\Tessaline"))),
            std::string::npos)
      << run.standardError;
  EXPECT_EQ(FilesBelow(Beta()), before);
  // The refusal comes before the first terminal is touched, so Alpha keeps its installation
  // although only Beta's folder clashes.
  ExpectInstalled(Alpha());
}

// ---- One terminal, whatever its spelling.

struct SpellingRow {
  const char* name;
  std::function<std::wstring(const std::wstring& folder, const WineDrive& drive, const std::wstring& tempFolder)> spell;
};

class SpellingTest : public OneEntryTest, public testing::WithParamInterface<SpellingRow> {};

TEST_P(SpellingTest, TheSamePairSpelledAnotherWayIsOneEntryWithTwoTerminals) {
  // Declared first because the mapped_drive spelling goes through this drive in the second
  // installation and has to find it still there.
  const WineDrive drive(WineDrive::UnixPath(temp.Path()));
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  const std::wstring alpha = GetParam().spell(Alpha(), drive, temp.Path());
  const std::wstring beta = GetParam().spell(Beta(), drive, temp.Path());
  // Without a different spelling the test would pass and prove nothing.
  ASSERT_NE(alpha, Alpha());
  ASSERT_NO_FATAL_FAILURE(Install(alpha, beta));

  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
  const std::optional<std::vector<std::wstring>> listed = EntryTexts(L"Tessaline", L"TessalineTerminals");
  ASSERT_TRUE(listed);
  // Two installations named four paths; matched by folder they come to two, matched by text they
  // would come to four.
  EXPECT_EQ(listed->size(), 2u);
  // A terminal listed twice would be uninstalled twice, the second time as one it was never in.
  const SilentRun run = UninstallThroughTheEntry();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(run.standardError, "Tessaline is removed\r\n");
  ExpectClean(Alpha());
  ExpectClean(Beta());
  ExpectEntryAndUninstallerGone();
}

const SpellingRow kSpellings[] = {
    {"short_name", [](const std::wstring& folder, const WineDrive&, const std::wstring&) { return ShortPath(folder); }},
    {"trailing_backslash", [](const std::wstring& folder, const WineDrive&, const std::wstring&) { return folder + L"\\"; }},
    {"mapped_drive",
     [](const std::wstring& folder, const WineDrive& drive, const std::wstring& tempFolder) {
       // Swaps the temporary folder for the drive's root: with tempFolder "C:\t" (4 characters),
       // "C:\t\Terminal Alpha" is cut at 5 and leaves "Terminal Alpha". Root() therefore has to
       // end in a backslash.
       return drive.Root() + folder.substr(tempFolder.size() + 1);
     }},
};

INSTANTIATE_TEST_SUITE_P(Spellings, SpellingTest, testing::ValuesIn(kSpellings),
                         [](const testing::TestParamInfo<SpellingRow>& row) { return std::string(row.param.name); });

// ---- Entries of earlier versions, one per pair, become part of the one entry.

void WriteEarlierEntry(const std::wstring& provider, const std::wstring& processor) {
  // The name has the "Tessaline <id>" form that TessalineEntries matches by prefix, so the wipe
  // after a test removes it too.
  const std::wstring key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Tessaline 0123456789abcdef";
  HKEY opened = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
  const win32::RegistryKey entry(opened);
  const auto set = [&entry](const wchar_t* name, const std::wstring& value) {
    // REG_SZ data is sized in bytes with its terminator: "abc" is (3 + 1) * 2 = 8.
    RegSetValueExW(entry.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  };
  // As earlier versions kept them: the full data folder in upper case.
  const auto upper = [](std::wstring folder) {
    CharUpperBuffW(folder.data(), static_cast<DWORD>(folder.size()));
    return folder;
  };
  set(L"DisplayName", L"Tessaline 1.02 (" + provider + L", " + processor + L")");
  set(L"UninstallString", Quoted(UninstallerCopy()) + L" /uninstall" + L" /provider=" + Quoted(provider) +
                              L" /processor=" + Quoted(processor));
  set(L"TessalineProviderFolder", upper(provider));
  set(L"TessalineProcessorFolder", upper(processor));
}

TEST_F(OneEntryTest, AnEarlierPerPairEntryIsFoldedIn) {
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
  // Drops the entry and the uninstaller's copy but leaves the files and records in Alpha and Beta.
  // After this only the earlier entry names Beta, so Beta is cleaned at the end only if the next
  // installation took its folders over.
  ForgetInstalledPrograms();
  ASSERT_NO_FATAL_FAILURE(WriteEarlierEntry(Alpha(), Beta()));
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Gamma()));
  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});

  const SilentRun run = UninstallThroughTheEntry();
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(run.standardError, "Tessaline is removed\r\n");
  ExpectClean(Alpha());
  ExpectClean(Beta());
  ExpectClean(Gamma());
  ExpectEntryAndUninstallerGone();
}

// ---- One run at a time.

TEST_F(OneEntryTest, WhileOneRunWaitsOnItsQuestionEveryOtherRunRefusesAndChangesNothing) {
  // An uninstallation holds the machine's one run from its question on.
  LaunchedProgram first(exe, temp.Path(), L"/uninstall /provider=" + Quoted(Alpha()));
  // The visible question shows that the first run already holds its lock; launching the others
  // sooner would be a race.
  const HWND question = WaitForMessageBox(first.ProcessId());
  ASSERT_NE(question, nullptr);
  WaitForIdle(question);

  // The last command names only Gamma while the first run is about Alpha: the lock covers the
  // machine, not a terminal.
  for (const std::wstring& arguments : {L"/silent" + Pair(Alpha(), Beta()), std::wstring(L"/uninstall /silent /all"),
                                        L"/uninstall /silent /processor=" + Quoted(Gamma())}) {
    const SilentRun second = Run(arguments);
    EXPECT_EQ(second.exitCode, std::optional<DWORD>(1)) << win32::Utf8FromWide(arguments);
    EXPECT_FALSE(second.windowAppeared);
    EXPECT_EQ(second.standardError, Said(installer::messages::AnotherInstallationRuns()));
  }
  for (const auto& [terminal, files] : untouched) EXPECT_EQ(FilesBelow(terminal), files) << win32::Utf8FromWide(terminal);
  EXPECT_TRUE(TessalineEntries().empty());

  const HWND no = FindChildByText(question, L"No");
  ASSERT_NE(no, nullptr);
  Click(no);
  EXPECT_EQ(first.WaitForExit(), std::optional<DWORD>(1));
  // Free again once it ended.
  ASSERT_NO_FATAL_FAILURE(Install(Alpha(), Beta()));
}

TEST_F(OneEntryTest, InstallersStartedTogetherLeaveOneBlockPerChart) {
  // No chart options here, unlike Install, so the runs do put expert blocks in the charts.
  const std::wstring arguments = L"/silent" + Pair(Alpha(), Beta());
  std::vector<std::unique_ptr<LaunchedProgram>> runs;
  for (int i = 0; i < 3; ++i) runs.push_back(std::make_unique<LaunchedProgram>(exe, temp.Path(), arguments));
  int installed = 0;
  for (const auto& run : runs) {
    const std::optional<DWORD> exitCode = run->WaitForExit();
    // A run either installs or is refused while another holds the lock. A wait that gives no exit
    // code fails here, which is why the value can be dereferenced below.
    ASSERT_TRUE(exitCode == std::optional<DWORD>(0) || exitCode == std::optional<DWORD>(1));
    installed += *exitCode == 0;
  }
  // How many succeed depends on timing: 1 when the others are refused, up to 3 when they happen to
  // run one after another.
  EXPECT_GE(installed, 1);
  for (const std::wstring& terminal : {Alpha(), Beta()}) {
    // A later successful run has to replace the block of the earlier one; adding its own beside it
    // would make the count 2.
    EXPECT_EQ(ExpertBlocks(ReadFileBytes(terminal + L"\\Profiles\\Default\\chart01.chr")), 1u)
        << win32::Utf8FromWide(terminal);
    ExpectInstalled(terminal);
  }
  EXPECT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
}

}  // namespace
