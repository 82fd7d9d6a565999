// installer.exe /uninstall on the scene of unicode_scene.h: a silent installation writes the entry
// in the list of installed programs, whose quiet uninstall string takes everything back; an
// uninstallation refuses while a terminal runs; its question answered "No" changes nothing.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "folder_files.h"
#include "core/messages.h"
#include "installed_programs.h"
#include "program_run.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "unicode_scene.h"
#include "win32/wide_text.h"
#include "window_driver.h"

using namespace windriver;

namespace {

// The scene with a processor that has its own stdlib.ex4, which an installation replaces.
class UninstallTest : public UnicodeSceneTest {
 protected:
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    if (IsSkipped()) return;
    ForgetInstalledPrograms();
    MakePortableProcessor();
    temp.WriteFile(L"Мои терминалы\\Классик\\MQL4\\Libraries\\stdlib.ex4", "the terminal's own stdlib");
  }

  void TearDown() override { ForgetInstalledPrograms(); }

  std::wstring Folders() const { return L" /provider=" + Quoted(Provider()) + L" /processor=" + Quoted(Processor()); }

  SilentRun Run(const std::wstring& program, const std::wstring& arguments) const {
    return RunWithoutWindows(program, StartFolder(), arguments, temp / L"standard error.txt");
  }

  void InstallSilently() const {
    const SilentRun run = Run(exe, L"/silent" + Folders() + L" /provider-chart=图表");
    ASSERT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  }
};

TEST_F(UninstallTest, TheQuietUninstallStringOfTheEntryTakesBackAllButTheBackups) {
  const FolderFiles before = FilesBelow(Terminals());
  ASSERT_NO_FATAL_FAILURE(InstallSilently());
  ASSERT_NO_FATAL_FAILURE(InstallSilently());  // the same pair: the same entry

  ASSERT_EQ(TessalineEntries(), std::vector<std::wstring>{L"Tessaline"});
  const std::wstring entry = L"Tessaline";
  const std::wstring uninstaller = UninstallerCopy();
  const std::wstring uninstall = Quoted(uninstaller) + L" /uninstall /all";
  EXPECT_EQ(EntryText(entry, L"DisplayName"), L"Tessaline 1.03");
  EXPECT_EQ(EntryText(entry, L"DisplayVersion"), L"1.03");
  EXPECT_EQ(EntryText(entry, L"Publisher"), L"Tessaline");
  EXPECT_EQ(EntryText(entry, L"UninstallString"), uninstall);
  EXPECT_EQ(EntryText(entry, L"QuietUninstallString"), uninstall + L" /silent");
  EXPECT_EQ(EntryNumber(entry, L"NoModify"), 1u);
  EXPECT_EQ(EntryNumber(entry, L"NoRepair"), 1u);
  EXPECT_EQ(ReadFileBytes(uninstaller), ReadFileBytes(exe));

  // As the list runs it: the program in quotes, then its arguments.
  const std::wstring quiet = *EntryText(entry, L"QuietUninstallString");
  const SilentRun run = Run(uninstaller, quiet.substr(Quoted(uninstaller).size() + 1));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_FALSE(run.windowAppeared);
  EXPECT_EQ(run.standardError, "Tessaline is removed\r\n");
  EXPECT_TRUE(TessalineEntries().empty());
  // The last uninstallation takes its own program along, at the next restart while it runs.
  EXPECT_TRUE(!FileExists(uninstaller) || DeletedAtRestart(uninstaller));

  FolderFiles after = FilesBelow(Terminals());
  for (auto file = after.begin(); file != after.end();) {
    file = file->first.find(L"\\Tessaline\\") != std::wstring::npos ? after.erase(file) : std::next(file);
  }
  // Each chosen chart as it was, byte for byte: its blocks left with the empty lines put before them.
  EXPECT_EQ(after, before);
}

TEST_F(UninstallTest, RefusesWhileATerminalRunsThereAndTouchesNothing) {
  ASSERT_NO_FATAL_FAILURE(InstallSilently());
  RunningTerminal terminal(Processor());
  const FolderFiles before = FilesBelow(Terminals());

  const SilentRun run = Run(exe, L"/uninstall /silent /processor=" + Quoted(Processor()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_EQ(run.standardError,
            win32::Utf8FromWide(installer::messages::CloseTerminal(Processor())) + "\r\n");
  EXPECT_EQ(FilesBelow(Terminals()), before);
  EXPECT_EQ(TessalineEntries().size(), 1u);
}

TEST_F(UninstallTest, TheQuestionAnsweredNoChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(InstallSilently());
  const FolderFiles before = FilesBelow(Terminals());

  LaunchedProgram uninstaller(exe, StartFolder(), L"/uninstall /provider=" + Quoted(Provider()));
  const HWND question = WaitForMessageBox(uninstaller.ProcessId());
  ASSERT_NE(question, nullptr);
  WaitForIdle(question);
  EXPECT_EQ(MessageBoxText(question),
            L"Remove Tessaline from the Meta Trader 4 terminal in \"" + Provider() + L"\"?");
  const HWND no = FindChildByText(question, L"No");
  ASSERT_NE(no, nullptr);
  Click(no);

  EXPECT_EQ(uninstaller.WaitForExit(), std::optional<DWORD>(1));
  EXPECT_EQ(FilesBelow(Terminals()), before);
  EXPECT_EQ(TessalineEntries().size(), 1u);
}

}  // namespace
