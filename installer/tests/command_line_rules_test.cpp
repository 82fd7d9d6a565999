// installer.exe from a script's command line, on the scene of unicode_scene.h with a portable
// processor: it refuses what the wizard refuses, with the same words and nothing touched; it
// writes full paths wherever the folders were typed relative; a misspelt /silent, or another
// installer's word for it, never waits on a window; and its log never lands in a file the run reads or writes.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "core/command_line.h"
#include "core/expert_block.h"
#include "core/messages.h"
#include "files/system_error.h"
#include "folder_files.h"
#include "handles.h"
#include "installation_checks.h"
#include "installed_programs.h"
#include "program_run.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "terminal_folders.h"
#include "terminals/queue_folder_text.h"
#include "terminals/terminal_resolution.h"
#include "unicode_scene.h"
#include "win32/wide_text.h"

namespace {

namespace messages = installer::messages;

// The leading space lets options be joined with + alone, and the quotes keep a value with spaces,
// such as a path through "Мои терминалы", in one argument: Option(L"log", L"C:\\a b") gives
// /log="C:\a b" after a space.
std::wstring Option(const wchar_t* name, const std::wstring& value) {
  return L" /" + std::wstring(name) + L"=\"" + value + L"\"";
}

// Runs the installer as a separate process and judges it from outside: exit code, standard error,
// whether a window appeared, and the scene's files before and after. The entries in the list of
// installed programs lie outside the scene's folder, so they are cleared before and after a test
// instead of being compared.
class CommandLineTest : public UnicodeSceneTest {
 public:
  // For the rows of the tables below.
  using UnicodeSceneTest::Processor;
  using UnicodeSceneTest::Provider;
  using UnicodeSceneTest::Terminals;
  using UnicodeSceneTest::temp;

 protected:
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before the scene is built further.
    if (IsSkipped()) return;
    MakePortableProcessor();
    ForgetInstalledPrograms();
  }
  void TearDown() override { ForgetInstalledPrograms(); }

  // An empty startFolder stands for the scene's own. The start folder matters where an option
  // holds a relative path, which Windows resolves against it. Standard error is captured in a file
  // inside the scene, which is why Scene leaves that file out.
  SilentRun Run(const std::wstring& arguments, const std::wstring& startFolder = {}) const {
    return RunWithoutWindows(exe, startFolder.empty() ? StartFolder() : startFolder, arguments,
                             temp / L"standard error.txt");
  }

  // Every file of the scene but the standard error's.
  FolderFiles Scene() const {
    FolderFiles files = FilesBelow(temp.Path());
    files.erase(L"standard error.txt");
    return files;
  }

  // Cuts the program's name off its path: C:\p\installer.exe gives C:\p\Files.
  std::wstring PackageFolder() const { return exe.substr(0, exe.rfind(L'\\')) + L"\\Files"; }
};

// ---- Refusals: the wizard's, from the command line.

struct RefusalRow {
  // Becomes part of the test's name once the characters a name cannot hold are replaced, so two
  // rows must still differ after that.
  const char* name;
  // Changes the scene; returns the options after /silent.
  std::function<std::wstring(const CommandLineTest&)> arrange;
  // The expected words are a function, as the options are, because they quote folders that exist
  // only once the fixture has been set up, long after this table is initialized.
  std::function<std::wstring(const CommandLineTest&)> message;
};

class CommandLineRefusalTest : public CommandLineTest, public testing::WithParamInterface<RefusalRow> {};

// A row spoils one thing and leaves the other options valid, so the message expected is the one
// for that fault. The expected texts come from the same functions of installer::messages that the
// wizard's tests use.
const RefusalRow kRefusals[] = {
    {"no such folder",
     [](const CommandLineTest& t) { return Option(L"provider", t.Provider()) + Option(L"processor", t.Processor() + L"2"); },
     [](const CommandLineTest& t) { return messages::NoSuchFolder(t.Processor() + L"2"); }},
    {"a folder that is no terminal",
     [](const CommandLineTest& t) { return Option(L"provider", t.Terminals()) + Option(L"processor", t.Processor()); },
     [](const CommandLineTest& t) { return messages::NotATerminalFolder(t.Terminals()); }},
    {"the chart runs another expert",
     [](const CommandLineTest& t) {
       // The chart stays well formed and still has its symbol; what stands in the way is an expert
       // block under another name. The message shows the chart as symbol and file name, "EURUSD
       // (图表)".
       t.temp.WriteFile(L"Мои терминалы\\交易终端\\Profiles\\Default\\图表.chr",
                        "<chart>\r\nsymbol=EURUSD\r\n<expert>\r\nname=MACD Sample\r\nflags=279\r\n</expert>\r\n"
                        "</chart>\r\n");
       // The provider has a second chart, chart02, so the row names the one it changed.
       return Option(L"provider", t.Provider()) + Option(L"processor", t.Processor()) +
              Option(L"provider-chart", L"图表");
     },
     [](const CommandLineTest&) { return messages::ChartRunsAnotherExpert(L"EURUSD (图表)", L"MACD Sample"); }},
    {"the chart has no end",
     [](const CommandLineTest& t) {
       // The text stops before the closing </chart> line. The symbol can still be read, so the
       // message can call the chart "USDJPY (график)".
       t.temp.WriteFile(L"Мои терминалы\\Классик\\profiles\\default\\график.chr", "<chart>\r\nsymbol=USDJPY\r\n");
       return Option(L"provider", t.Provider()) + Option(L"processor", t.Processor());
     },
     [](const CommandLineTest&) { return messages::ChartHasNoEnd(L"USDJPY (график)"); }},
    {"no chart while one is wanted",
     [](const CommandLineTest& t) {
       // EXPECT_TRUE and not ASSERT_TRUE: the latter returns without a value on failure, which
       // does not compile in a lambda that returns a string.
       EXPECT_TRUE(DeleteFileW((t.Processor() + L"\\profiles\\default\\график.chr").c_str()));
       return Option(L"provider", t.Provider()) + Option(L"processor", t.Processor());
     },
     [](const CommandLineTest& t) { return messages::NoChartToInstallTo(t.Processor()); }},
};

TEST_P(CommandLineRefusalTest, RefusesAsTheWizardWithNothingTouched) {
  // Arranged before the snapshot is taken, because the row itself may rewrite or delete a chart;
  // the comparison is to show the run's changes alone.
  const std::wstring options = GetParam().arrange(*this);
  const FolderFiles before = Scene();
  const SilentRun run = Run(L"/silent" + options);
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_FALSE(run.windowAppeared);
  // Compared whole, not searched: one message and its line end, with no usage text or second
  // complaint around it.
  EXPECT_EQ(run.standardError, win32::Utf8FromWide(GetParam().message(*this)) + "\r\n");
  EXPECT_TRUE(Scene() == before);
  EXPECT_TRUE(TessalineEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, CommandLineRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalRow>& row) {
                           std::string name = row.param.name;
                           // Test names may hold letters, digits and underscores, so "no such
                           // folder" becomes "no_such_folder". The cast is needed because isalnum
                           // is undefined for negative values, which a plain char can have.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(CommandLineTest, ARunningTerminalIsRefusedWithNothingTouched) {
  // Without /close-terminals the silent run has no consent to close the terminal, so it refuses
  // and names the terminal to close.
  RunningTerminal running(Processor());
  const FolderFiles before = Scene();
  const SilentRun run = Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_EQ(run.standardError, win32::Utf8FromWide(messages::CloseTerminal(Processor())) + "\r\n");
  EXPECT_TRUE(Scene() == before);
}

// A scanner holds the terminal's own StdLib open without sharing: standard error and the log name
// the file, the terminal and the system's reason, where a message box keeps the short sentence.
TEST_F(CommandLineTest, ALockedLibraryIsToldWithItsFileTerminalAndReason) {
  const std::wstring library = Processor() + L"\\MQL4\\Libraries\\StdLib.ex4";
  temp.WriteFile(L"Мои терминалы\\Классик\\MQL4\\Libraries\\StdLib.ex4", "the terminal's own StdLib");
  const FolderFiles before = Scene();
  const std::wstring log = temp / L"Рабочий стол\\run.log";
  SilentRun run;
  {
    // Share mode 0 makes any other open of the file fail with ERROR_SHARING_VIOLATION while this
    // handle lives. The block ends the lock before the files are read again for the comparison;
    // run is declared outside it to outlive the lock.
    const UniqueHandle lock(
        CreateFileW(library.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(lock);
    run = Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) + Option(L"log", log));
  }
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  const std::wstring told = L"Can not copy StdLib.ex4 (\"" + library + L"\" of the terminal in \"" + Processor() +
                            L"\"): " + installer::SystemErrorText(ERROR_SHARING_VIOLATION);
  EXPECT_EQ(run.standardError, win32::Utf8FromWide(told) + "\r\n");
  EXPECT_NE(ReadFileBytes(log).find(win32::Utf8FromWide(L"Not installed: " + told)), std::string::npos);
  FolderFiles after = Scene();
  // The log is the one file this run may add, so it is taken out before the comparison. What is
  // left shows that the failed copy left nothing behind in either terminal.
  after.erase(L"Рабочий стол\\run.log");
  EXPECT_TRUE(after == before);
}

// With none named, an empty chart list is no refusal: the box is unchecked.
TEST_F(CommandLineTest, AnEmptyChartListInstallsWhenTheChartIsNone) {
  // The same deletion is a refusal in the table above, where no chart option is given; here "none"
  // asks for no chart, and the files are still copied.
  ASSERT_TRUE(DeleteFileW((Processor() + L"\\profiles\\default\\график.chr").c_str()));
  const SilentRun run = Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) +
                            Option(L"processor-chart", L"none"));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  EXPECT_TRUE(FileExists(Processor() + L"\\MQL4\\Libraries\\Quorbin.dll"));
}

// ---- Folders typed relative to where the script stands.

struct RelativeRow {
  const char* name;
  // Gets the folder's bare name and the full path of its parent, and returns the spelling to type.
  std::function<std::wstring(const std::wstring& folderName, const std::wstring& terminals)> spell;
};

class RelativeFolderTest : public CommandLineTest, public testing::WithParamInterface<RelativeRow> {};

// With the parent C:\T and the name Классик, the rows give Классик, C:Классик and \T\Классик. The
// first two depend on the current folder and the third on the current drive, so they reach the
// terminal only when the run starts in the parent. The cuts at 2 assume a path that begins with a
// drive letter and a colon.
const RelativeRow kSpellings[] = {
    {"relative", [](const std::wstring& name, const std::wstring&) { return name; }},
    {"drive_relative", [](const std::wstring& name, const std::wstring& terminals) { return terminals.substr(0, 2) + name; }},
    {"root_relative",
     [](const std::wstring& name, const std::wstring& terminals) { return terminals.substr(2) + L"\\" + name; }},
};

TEST_P(RelativeFolderTest, InstallsWithFullPathsInTheProfilesAndTheEntry) {
  // Started in the parent folder, which all the spellings are relative to.
  const SilentRun run = Run(L"/silent" + Option(L"provider", GetParam().spell(L"交易终端", Terminals())) +
                                Option(L"processor", GetParam().spell(L"Классик", Terminals())) +
                                Option(L"provider-chart", L"图表"),
                            Terminals());
  ASSERT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;

  const std::optional<installer::Terminal> processor = installer::ResolveTerminal(Processor());
  ASSERT_TRUE(processor);
  // Worked out from the full path, not from the spelling typed, so a relative path written into
  // the profile would make the comparison of the bytes fail.
  const std::string queue = installer::QueueFolderProfileText(*processor);
  EXPECT_EQ(ReadFileBytes(Provider() + L"\\Profiles\\Default\\图表.chr"),
            WithBlock(kProviderChart, installer::ProviderExpertBlock(queue)));
  ASSERT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
  const std::optional<std::vector<std::wstring>> listed = EntryTexts(L"Tessaline", L"TessalineTerminals");
  ASSERT_TRUE(listed);
  ASSERT_EQ(listed->size(), 2u);
  // Each terminal's chosen folder closes its text.
  for (const std::wstring& folder : {Provider(), Processor()}) {
    EXPECT_TRUE(std::any_of(listed->begin(), listed->end(), [&](const std::wstring& text) {
      // Compares the tail of the text with "|" and the folder. For a folder of 10 characters and a
      // text of 15 it starts at 15 - 10 - 1 = 4 and covers the last 11. The size test comes first
      // because the subtraction is unsigned and would wrap on a shorter text.
      return text.size() > folder.size() && text.compare(text.size() - folder.size() - 1, std::wstring::npos, L"|" + folder) == 0;
    })) << win32::Utf8FromWide(folder);
  }
}

INSTANTIATE_TEST_SUITE_P(Spellings, RelativeFolderTest, testing::ValuesIn(kSpellings),
                         [](const testing::TestParamInfo<RelativeRow>& row) { return std::string(row.param.name); });

// ---- A misspelt switch: the script gets its answer, never a window to wait on.

TEST_F(CommandLineTest, EverySilentSpellingEndsWithoutAWindow) {
  const FolderFiles before = Scene();
  // A value, an empty value, another case with a value, a space inside the quotes, and a colon:
  // close enough to /silent to show that silence was meant, yet not the switch itself.
  for (const wchar_t* spelling : {L"/silent=1", L"/silent=", L"/Silent=yes", L"\"/silent \"", L"/silent:"}) {
    const SilentRun run =
        Run(std::wstring(spelling) + Option(L"provider", Provider()) + Option(L"processor", Processor()));
    const std::string name = win32::Utf8FromWide(spelling);
    // Code 2 is a bad command line, answered with the usage text; a well-formed command line that
    // is refused ends with 1.
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(2)) << name;
    EXPECT_FALSE(run.windowAppeared) << name;
    EXPECT_NE(run.standardError.find(win32::Utf8FromWide(installer::kUsage)), std::string::npos) << name;
  }
  EXPECT_TRUE(Scene() == before);
}

// Other installers' switches for silence run as /silent does; /silent spelt with dashes is a bad
// command line. None of them shows a window: without silence, the uninstallation would ask first.
TEST_F(CommandLineTest, OtherInstallersSilentSwitchesEndWithoutAWindow) {
  // Nothing has been installed in this test, so an uninstallation that does run has nothing to
  // take out, and the scene must stay the same for code 0 as for code 2.
  const FolderFiles before = Scene();
  const struct {
    const wchar_t* spelling;
    DWORD exitCode;
  } cases[] = {{L"/S", 0}, {L"/quiet", 0}, {L"/qn", 0}, {L"/VERYSILENT", 0}, {L"-silent", 2}, {L"--silent", 2}};
  for (const auto& c : cases) {
    const std::string name = win32::Utf8FromWide(c.spelling);
    const SilentRun run = Run(L"/uninstall" + Option(L"processor", Processor()) + L" " + c.spelling);
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(c.exitCode)) << name << ": " << run.standardError;
    EXPECT_FALSE(run.windowAppeared) << name;
    if (c.exitCode == 2) {
      // The option is quoted as it was typed, dashes included, so the script's author can find it.
      EXPECT_NE(run.standardError.find("Unknown option \"" + name + "\": options begin with /"), std::string::npos)
          << run.standardError;
    }
  }
  EXPECT_TRUE(Scene() == before);
}

// ---- The log is the run's own file.

TEST_F(CommandLineTest, ALogInsideWhatTheRunTouchesIsABadCommandLine) {
  const std::wstring chart = Provider() + L"\\Profiles\\Default\\图表.chr";
  // These cover a chart the run edits, a new file beside the charts, the installation's own
  // record, an expert the run places and a source file of the package. The second goes through the
  // short path, so a plain comparison of path texts would not place it in the profile folder.
  const std::wstring logs[] = {
      chart,
      ShortPath(Provider() + L"\\Profiles\\Default") + L"\\new.log",
      Processor() + L"\\Tessaline\\installed.ini",
      Processor() + L"\\MQL4\\Experts\\Quorbin.ex4",
      PackageFolder() + L"\\Quorbin.ex4",
  };
  const FolderFiles before = Scene();
  for (const std::wstring& log : logs) {
    const SilentRun run =
        Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) + Option(L"log", log));
    EXPECT_EQ(run.exitCode, std::optional<DWORD>(2)) << win32::Utf8FromWide(log);
    EXPECT_FALSE(run.windowAppeared);
    EXPECT_NE(run.standardError.find(win32::Utf8FromWide(installer::kUsage)), std::string::npos);
    // Checked inside the loop so that a failure names its log. It also shows that the log was not
    // opened for writing before the refusal: a new file or an emptied chart would differ.
    EXPECT_TRUE(Scene() == before) << win32::Utf8FromWide(log);
  }

  // Beside them, in the terminal's own top folder, is fine.
  const std::wstring beside = Processor() + L"\\установка.log";
  const SilentRun run =
      Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) + Option(L"log", beside));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  const std::string log = ReadFileBytes(beside);
  EXPECT_NE(log.find(win32::Utf8FromWide(L"Processor \"" + Processor() + L"\"")), std::string::npos) << log;
}

}  // namespace

// ---- After both terminals are installed, a missing uninstaller is a warning, not a failure.

TEST_F(CommandLineTest, AnUninstallerThatCannotBeWrittenWarnsOnACompletedInstallation) {
  // A folder in the copy's place: no file can be written there.
  const std::wstring copy = UninstallerCopy();
  // CreateDirectoryW makes one level at a time, so the parent comes first, and it may be there
  // already. The copy's own folder below must be new, since an existing one would fail the
  // assertion.
  ASSERT_TRUE(CreateDirectoryW(copy.substr(0, copy.rfind(L'\\')).c_str(), nullptr) ||
              GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CreateDirectoryW(copy.c_str(), nullptr));
  const std::wstring log = temp / L"установка.log";

  const SilentRun run = Run(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) +
                            Option(L"log", log));
  // Removed as soon as the run is over, before the checks, so it is gone whatever they find.
  RemoveDirectoryW(copy.c_str());
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  // The warning goes to standard error although the exit code is 0, so a script that looks at the
  // code alone goes on. The checks below show that the files are in place and the log still
  // reports completion.
  EXPECT_NE(run.standardError.find("Both terminals are installed, but Tessaline is not in the list of installed programs"),
            std::string::npos)
      << run.standardError;
  EXPECT_TRUE(FileExists(Processor() + L"\\MQL4\\Libraries\\Quorbin.dll"));
  const std::string logged = ReadFileBytes(log);
  EXPECT_NE(logged.find("Installation is completed"), std::string::npos) << logged;
}
