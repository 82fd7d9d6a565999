// installer.exe /silent on the scene of unicode_scene.h, the processor a portable terminal: it
// installs as the wizard does, refuses as the wizard does, and never shows a window.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/messages.h"
#include "folder_files.h"
#include "handles.h"
#include "installation_checks.h"
#include "program_run.h"
#include "temp_folder.h"
#include "unicode_scene.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"
#include "window_driver.h"

using namespace windriver;

namespace {

class SilentInstallTest : public UnicodeSceneTest {
 protected:
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    if (!IsSkipped()) MakePortableProcessor();
  }

  std::wstring LogFile() const { return temp / L"Загрузки\\журнал установки.log"; }

  static std::wstring Option(const wchar_t* name, const std::wstring& value) {
    return L" /" + std::wstring(name) + L"=\"" + value + L"\"";
  }

  SilentRun RunSilently(const std::wstring& arguments) const {
    return RunWithoutWindows(exe, StartFolder(), arguments, temp / L"standard error.txt");
  }

  // The log is UTF-8 with a byte-order mark: every name reads exact, whatever the code page.
  void ExpectLogged(const std::vector<std::wstring>& texts) const {
    ASSERT_TRUE(FileExists(LogFile()));
    const std::string log = ReadFileBytes(LogFile());
    EXPECT_EQ(log.substr(0, 3), "\xEF\xBB\xBF");
    for (const std::wstring& text : texts) {
      EXPECT_NE(log.find(win32::Utf8FromWide(text)), std::string::npos) << win32::Utf8FromWide(text) << " in\n" << log;
    }
  }
};

// The tree with each backup folder's time stamp left out of its paths: two runs a second apart
// keep the same backups under different names.
FolderFiles WithoutBackupTimes(const FolderFiles& files) {
  const std::wstring backup = L"\\Tessaline\\backup\\";
  FolderFiles renamed;
  for (const auto& [path, bytes] : files) {
    std::wstring name = path;
    const std::size_t at = name.find(backup);
    if (at != std::wstring::npos) {
      const std::size_t stampEnd = name.find(L'\\', at + backup.size());
      name.replace(at + backup.size(), (stampEnd == std::wstring::npos ? name.size() : stampEnd) - at - backup.size(),
                   L"<time>");
    }
    // The run order names the folders by their times too.
    const bool runOrder = path.size() >= 9 && path.compare(path.size() - 9, 9, L"\\runs.txt") == 0;
    renamed[name] = runOrder ? "<run order>" : bytes;
  }
  return renamed;
}

TEST_F(SilentInstallTest, InstallsAsTheWizardDoes) {
  // The wizard's run on the same scene, moved aside as the reference.
  const FolderFiles untouched = FilesBelow(Terminals());
  ASSERT_NO_FATAL_FAILURE(InstallThroughWizard());
  ASSERT_TRUE(MoveFileW(win32::LongPath(Terminals()).c_str(), win32::LongPath(temp / L"by the wizard").c_str()));
  const FolderFiles byWizard = FilesBelow(temp / L"by the wizard");
  ASSERT_NE(byWizard, untouched);
  MakeProvider();
  MakePortableProcessor();

  const SilentRun run = RunSilently(L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) +
                                    Option(L"provider-chart", L"图表") + Option(L"log", LogFile()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0));
  EXPECT_FALSE(run.windowAppeared);
  EXPECT_EQ(run.standardError, "");
  EXPECT_EQ(WithoutBackupTimes(FilesBelow(Terminals())), WithoutBackupTimes(byWizard));
  ExpectLogged({L"Provider \"" + Provider() + L"\"", L"Processor \"" + Processor() + L"\"",
                L"Installation is completed"});
}

// The processor's folder twice, the second time by its short path: one terminal.
TEST_F(SilentInstallTest, ARefusalTouchesNothingAndSaysWhy) {
  const std::wstring sameTerminal = ShortPath(Processor());
  ASSERT_NE(sameTerminal, Processor());
  const FolderFiles before = FilesBelow(Terminals());

  const SilentRun run = RunSilently(L"/silent" + Option(L"provider", Processor()) +
                                    Option(L"processor", sameTerminal) + Option(L"log", LogFile()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(1));
  EXPECT_FALSE(run.windowAppeared);
  const std::string message = win32::Utf8FromWide(installer::messages::SelectDifferentFolders());
  EXPECT_EQ(run.standardError, message + "\r\n");
  EXPECT_EQ(FilesBelow(Terminals()), before);
  // On one log line.
  std::wstring logged = installer::messages::SelectDifferentFolders();
  for (wchar_t& c : logged) c = c == L'\r' || c == L'\n' ? L' ' : c;
  ExpectLogged({L"Provider \"" + Processor() + L"\"", L"Processor \"" + sameTerminal + L"\"",
                L"Not installed: " + logged});
}

TEST_F(SilentInstallTest, ABadCommandLineShowsItsUsageOnStandardError) {
  const FolderFiles before = FilesBelow(temp.Path());

  const SilentRun run = RunSilently(L"/silent /provider=x" + Option(L"log", LogFile()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(2));
  EXPECT_FALSE(run.windowAppeared);
  EXPECT_EQ(run.standardError,
            "Missing /processor=<folder>\r\n\r\n" + win32::Utf8FromWide(installer::kUsage) + "\r\n");
  FolderFiles after = FilesBelow(temp.Path());
  after.erase(L"standard error.txt");
  EXPECT_EQ(after, before);  // no log either
}

// The trader's lot size and permission flags on the processor's chart outlive an update, which
// says what it kept; /inputs=preset puts the package's values back and keeps nothing.
TEST_F(SilentInstallTest, AnUpdateKeepsTheTradersInputsUnlessThePresetsAreAskedFor) {
  const std::wstring install = L"/silent" + Option(L"provider", Provider()) + Option(L"processor", Processor()) +
                               Option(L"provider-chart", L"图表");
  const std::wstring chart = Processor() + L"\\profiles\\default\\график.chr";
  ASSERT_EQ(RunSilently(install).exitCode, std::optional<DWORD>(0));
  const std::string installed = ReadFileBytes(chart);
  ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, "LotSize=0.10000000", "LotSize=0.50000000"));
  ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, "flags=343", "flags=351"));
  const std::string edited = ReadFileBytes(chart);

  const SilentRun kept = RunSilently(install + Option(L"log", LogFile()));
  EXPECT_EQ(kept.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(kept.standardError, "Quorbin: flags=351 kept\r\nQuorbin: LotSize=0.50000000 kept\r\n");
  // The old block out, the new one in its place with the trader's values: the bytes as edited.
  EXPECT_EQ(ReadFileBytes(chart), edited);
  ExpectLogged({L"Quorbin: flags=351 kept", L"Quorbin: LotSize=0.50000000 kept", L"Installation is completed"});

  const std::wstring presetLog = temp / L"Загрузки\\preset.log";
  const SilentRun preset = RunSilently(install + L" /inputs=preset" + Option(L"log", presetLog));
  EXPECT_EQ(preset.exitCode, std::optional<DWORD>(0));
  EXPECT_EQ(preset.standardError, "");
  EXPECT_EQ(ReadFileBytes(chart), installed);
  EXPECT_NE(installed.find("\r\nLotSize=0.10000000\r\n"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(presetLog).find("LotSize=0.50000000"), std::string::npos);
}

}  // namespace
