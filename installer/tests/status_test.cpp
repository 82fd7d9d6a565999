// installer.exe /status as a script runs it: one line per terminal Tessaline is installed in,
// whether it runs and whether its expert is seen running, told by the exit code; it changes nothing.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "core/messages.h"
#include "folder_files.h"
#include "installed_programs.h"
#include "program_run.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "unicode_scene.h"
#include "win32/wide_text.h"

namespace messages = installer::messages;

namespace {

// A run with an accepted command line writes this line even when it lists no terminal; a refused
// one writes nothing to standard output.
constexpr char kHeader[] = "InstallationFolder\tSide\tRunning\tExpertRuns\tChart\r\n";

class StatusTest : public UnicodeSceneTest {
 protected:
  // The base lays out the package and the provider, and the processor is added here. A skip raised
  // in the base only returns from the base, so it is asked for again before anything is built on a
  // scene that was not made. The programs are forgotten before the test as well as after it,
  // because its first run expects no terminal to be listed.
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    if (IsSkipped()) return;
    ForgetInstalledPrograms();
    MakePortableProcessor();
  }
  void TearDown() override { ForgetInstalledPrograms(); }

  // Both output files lie inside the scene and have the same names for each run, so Scene() has to
  // leave them out.
  SilentRun Status(const std::wstring& arguments = L"/status") const {
    return RunWithoutWindows(exe, StartFolder(), arguments, temp / L"standard error.txt", temp / L"standard output.txt");
  }

  // The scene's files but what the runs wrote to standard output and error.
  FolderFiles Scene() const {
    // The run before the snapshot leaves two messages in standard error.txt and the run after it
    // leaves none, so with these files kept the trees would differ though the scene did not
    // change.
    FolderFiles files = FilesBelow(temp.Path());
    files.erase(L"standard error.txt");
    files.erase(L"standard output.txt");
    return files;
  }

  // The fields stand in the order of kHeader, separated by tabs. Folder and chart are turned into
  // UTF-8 because the output is compared byte for byte.
  std::string Line(const std::wstring& folder, const char* side, const char* running, const char* seen,
                   const std::wstring& chart) const {
    return win32::Utf8FromWide(folder) + "\t" + side + "\t" + running + "\t" + seen + "\t" +
           win32::Utf8FromWide(chart) + "\r\n";
  }

  // A terminal that loads `library`, as its expert does with DLL imports allowed.
  static TerminalActing LoadingLibrary(const std::wstring& library) {
    TerminalActing acting;
    acting.library = library;
    return acting;
  }

  // The provider has the classic layout with Experts\Libraries, the processor the newer one with
  // MQL4\Libraries. The path must be the one in the terminal's own folder for its expert to count
  // as seen.
  std::wstring ProviderLibrary() const { return Provider() + L"\\Experts\\Libraries\\Vantrel.dll"; }
  std::wstring ProcessorLibrary() const { return Processor() + L"\\MQL4\\Libraries\\Quorbin.dll"; }
};

// The stages build on each other: nothing installed, installed but stopped, both running, then the
// provider running with a library from elsewhere. Exit code 0 is expected in the third alone.
TEST_F(StatusTest, ExitsZeroOnlyWhenEveryListedTerminalRunsWithItsExpertSeen) {
  // An empty list is no success: the exit code is 1 and the reason goes to standard error, while
  // the header still goes to standard output.
  const SilentRun nothing = Status();
  EXPECT_EQ(nothing.exitCode, std::optional<DWORD>(1));
  EXPECT_FALSE(nothing.windowAppeared);
  EXPECT_EQ(nothing.standardOutput, kHeader);
  EXPECT_EQ(nothing.standardError, win32::Utf8FromWide(messages::InstalledInNoTerminal()) + "\r\n");

  // The provider has two charts, so one is named, without its extension; the status lines below
  // show it as chart02.chr. The processor has a single chart and needs no option.
  const SilentRun install = RunWithoutWindows(
      exe, StartFolder(),
      L"/silent /provider=" + Quoted(Provider()) + L" /processor=" + Quoted(Processor()) + L" /provider-chart=chart02",
      temp / L"standard error.txt");
  ASSERT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;

  const SilentRun stopped = Status();
  EXPECT_EQ(stopped.exitCode, std::optional<DWORD>(1));
  EXPECT_EQ(stopped.standardOutput, kHeader + Line(Provider(), "provider", "no", "no", L"chart02.chr") +
                                        Line(Processor(), "processor", "no", "no", L"график.chr"));
  // A stopped terminal gets one message, that it is not running; its unseen expert is not reported
  // as well.
  EXPECT_EQ(stopped.standardError, win32::Utf8FromWide(messages::TerminalNotRunning(Provider()) + L"\r\n" +
                                                       messages::TerminalNotRunning(Processor()) + L"\r\n"));

  // The optional lets this terminal be ended in the middle of the test, while the processor's runs
  // on to the end.
  std::optional<RunningTerminal> provider;
  provider.emplace(Provider(), LoadingLibrary(ProviderLibrary()));
  const RunningTerminal processor(Processor(), LoadingLibrary(ProcessorLibrary()));
  // Taken once both terminals run, so that files their start may leave are not blamed on the
  // status run.
  const FolderFiles before = Scene();
  const std::optional<std::vector<std::wstring>> listed = EntryTexts(L"Tessaline", L"TessalineTerminals");
  const SilentRun running = Status();
  EXPECT_EQ(running.exitCode, std::optional<DWORD>(0)) << running.standardError;
  EXPECT_EQ(running.standardOutput, kHeader + Line(Provider(), "provider", "yes", "yes", L"chart02.chr") +
                                        Line(Processor(), "processor", "yes", "yes", L"график.chr"));
  EXPECT_EQ(running.standardError, "");
  // EXPECT_EQ would print the files' bytes on a difference, so the trees are compared to a plain
  // bool.
  EXPECT_TRUE(Scene() == before);
  EXPECT_EQ(EntryTexts(L"Tessaline", L"TessalineTerminals"), listed);

  // The provider's library of the same name from the package's folder is not its expert running.
  provider.reset();
  // With exe as ...\package\installer.exe, the cut at the last backslash gives
  // ...\package\Files\Vantrel.dll.
  const RunningTerminal elsewhere(Provider(),
                                  LoadingLibrary(exe.substr(0, exe.rfind(L'\\')) + L"\\Files\\Vantrel.dll"));
  const SilentRun wrongFolder = Status();
  EXPECT_EQ(wrongFolder.exitCode, std::optional<DWORD>(1));
  EXPECT_EQ(wrongFolder.standardOutput, kHeader + Line(Provider(), "provider", "yes", "no", L"chart02.chr") +
                                            Line(Processor(), "processor", "yes", "yes", L"график.chr"));
  EXPECT_EQ(wrongFolder.standardError,
            win32::Utf8FromWide(messages::ExpertNotSeen(L"Vantrel", Provider())) + "\r\n");
}

// One case each for an added option, a second mode and a value on /status itself. Not even the
// header may reach standard output, and the usage on standard error is recognised by its /status
// line.
TEST_F(StatusTest, AnyOtherOptionIsABadCommandLine) {
  for (const wchar_t* arguments : {L"/status /log=status.log", L"/status /silent", L"/status=1"}) {
    const SilentRun bad = Status(arguments);
    EXPECT_EQ(bad.exitCode, std::optional<DWORD>(2)) << win32::Utf8FromWide(arguments);
    EXPECT_FALSE(bad.windowAppeared) << win32::Utf8FromWide(arguments);
    EXPECT_EQ(bad.standardOutput, "") << win32::Utf8FromWide(arguments);
    EXPECT_NE(bad.standardError.find("installer.exe /status"), std::string::npos) << bad.standardError;
  }
}

}  // namespace
