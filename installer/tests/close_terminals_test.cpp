// A terminal found running, on the scene of unicode_scene.h with a portable processor started as
// "terminal.exe /portable": closed as a person closes it, only with consent, waited for, the run
// made after it wrote its chart back, and started again as it was started; one that does not
// close in time is not killed, nothing changes, and it is started again if it ends later.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "folder_files.h"
#include "handles.h"
#include "installed_programs.h"
#include "program_run.h"
#include "resources/control_ids.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "terminals/expert_presence.h"
#include "terminals/running_programs.h"
#include "terminals/terminal_resolution.h"
#include "unicode_scene.h"
#include "win32/wide_text.h"
#include "window_driver.h"
#include "wizard_session.h"

using namespace windriver;
namespace id = MainFormIds;
namespace messages = installer::messages;

namespace {

class CloseTerminalsTest : public UnicodeSceneTest {
 protected:
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    if (IsSkipped()) return;
    ForgetInstalledPrograms();
    MakePortableProcessor();
  }

  // The terminals started again belong to no test object: whatever they are, they end here.
  void TearDown() override {
    for (const std::wstring& folder : {Provider(), Processor()}) {
      for (const installer::RunningTerminalProcess& found : installer::TerminalsRunningIn(folder)) {
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, found.processId));
        if (!process) continue;
        TerminateProcess(process.Get(), 1);
        WaitForSingleObject(process.Get(), 5000);
      }
    }
    ForgetInstalledPrograms();
  }

  std::wstring Record() const { return temp / L"starts.txt"; }
  std::wstring Chart() const { return Processor() + L"\\profiles\\default\\график.chr"; }
  // The processor expert's library, which the terminal loads once the run has placed it, as an
  // expert with DLL imports allowed does.
  std::wstring Library() const { return Processor() + L"\\MQL4\\Libraries\\Quorbin.dll"; }
  // What a silent run that started the processor again says after it.
  std::string StartedAgainAndSeen() const {
    return win32::Utf8FromWide(messages::TerminalStartedAgain(Processor()) + L"\r\n" +
                               messages::WaitingForExperts(60) + L"\r\n" +
                               messages::ExpertRuns(L"Quorbin", Processor()) + L"\r\n");
  }
  TerminalActing Portable(bool ignoreClose = false, DWORD closesAfterMs = 0) const {
    return {Record(), Chart(), ignoreClose, L"/portable", closesAfterMs, Library()};
  }
  // Past the run's wait of 60 seconds.
  static constexpr DWORD kLateClose = 64000;
  std::wstring Folders() const { return L" /provider=" + Quoted(Provider()) + L" /processor=" + Quoted(Processor()); }

  SilentRun Run(const std::wstring& arguments, Milliseconds timeout = kDefaultTimeout) const {
    return RunWithoutWindows(exe, StartFolder(), arguments, temp / L"standard error.txt", {}, timeout);
  }

  // The scene's files but the standard error's.
  FolderFiles Scene() const {
    FolderFiles files = FilesBelow(temp.Path());
    files.erase(L"standard error.txt");
    return files;
  }

  void PickBoth(WizardSession& wizard) const {
    wizard.NextToOptions();
    wizard.PickFolder(id::PickPatchBtn1, {L"交易终端"});
    wizard.PickFolder(id::PickPathBtn2, {L"Мои терминалы", L"Классик"});
    ASSERT_EQ(Text(wizard.Control(id::ProcessorPath)), Processor());
  }

  // The terminal ended, wrote its chart back, and the run's block came after: the chart as it
  // wrote it is what the run edited. Then it ran again, as it was started.
  void ExpectClosedEditedAndStartedAgain(const RunningTerminal& terminal, const std::string& block) const {
    EXPECT_FALSE(terminal.IsRunning());
    const std::string chart = ReadFileBytes(Chart());
    const std::size_t writtenBack = chart.find(kWrittenBackLine);
    ASSERT_NE(writtenBack, std::string::npos) << chart;
    const std::size_t ours = chart.find(block);
    ASSERT_NE(ours, std::string::npos) << chart;
    EXPECT_LT(writtenBack, ours) << chart;

    ASSERT_TRUE(WaitUntil([&] { return RunningTerminal::RecordedStarts(Record()).size() == 2; }));
    const std::vector<RunningTerminal::Start> starts = RunningTerminal::RecordedStarts(Record());
    EXPECT_EQ(starts[1].commandLine, starts[0].commandLine);
    EXPECT_NE(starts[1].commandLine.find(L" /portable"), std::wstring::npos) << win32::Utf8FromWide(starts[1].commandLine);
    EXPECT_EQ(starts[1].folder, Processor());
    EXPECT_EQ(starts[0].folder, Processor());
    EXPECT_EQ(installer::TerminalsRunningIn(Processor()).size(), 1u);
  }

  // The terminal ended late and wrote its chart back; the refused run added nothing, and the
  // terminal runs again, started once more, as it was started.
  void ExpectClosedNotEditedAndStartedAgain(const RunningTerminal& terminal) const {
    EXPECT_FALSE(terminal.IsRunning());
    const std::string chart = ReadFileBytes(Chart());
    EXPECT_NE(chart.find(kWrittenBackLine), std::string::npos) << chart;
    EXPECT_EQ(chart.find("name=Quorbin"), std::string::npos) << chart;
    ASSERT_TRUE(WaitUntil([&] { return RunningTerminal::RecordedStarts(Record()).size() == 2; }));
    const std::vector<RunningTerminal::Start> starts = RunningTerminal::RecordedStarts(Record());
    EXPECT_EQ(starts[1].commandLine, starts[0].commandLine);
    EXPECT_EQ(starts[1].folder, Processor());
    EXPECT_EQ(installer::TerminalsRunningIn(Processor()).size(), 1u);
  }
};

TEST_F(CloseTerminalsTest, AnsweredYesTheTerminalClosesBeforeTheRunAndRunsAgainAfterIt) {
  RunningTerminal terminal(Processor(), Portable());
  WizardSession wizard(exe, Terminals());
  ASSERT_NO_FATAL_FAILURE(PickBoth(wizard));

  wizard.Click(id::NextBtn2);
  const WizardSession::Message question = wizard.Answer(true);
  EXPECT_EQ(question.text, messages::CloseTerminalToInstall(Processor()));
  EXPECT_EQ(question.text, L"The Meta Trader 4 terminal in \"" + Processor() +
                               L"\" is running. Close it, install, and start it again?");
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
      << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  EXPECT_EQ(Text(wizard.Control(id::StartedLabel)), messages::TerminalStartedAgain(Processor()));
  ExpectClosedEditedAndStartedAgain(terminal, "name=Quorbin\r\n");
}

TEST_F(CloseTerminalsTest, AnsweredNoTheRunIsRefusedAndNothingChanges) {
  RunningTerminal terminal(Processor(), Portable());
  const FolderFiles before = Scene();
  WizardSession wizard(exe, Terminals());
  ASSERT_NO_FATAL_FAILURE(PickBoth(wizard));

  wizard.Click(id::NextBtn2);
  EXPECT_EQ(wizard.Answer(false).text, messages::CloseTerminalToInstall(Processor()));
  EXPECT_EQ(wizard.TakeMessage().text, messages::CloseTerminal(Processor()));
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::ProcessorPath));
  EXPECT_TRUE(terminal.IsRunning());
  EXPECT_TRUE(Scene() == before);
}

// The wizard keeps answering while it waits: its label is read across processes, which needs its
// message loop. After the wait it watches the terminal, to start it again should it end, until
// told to stop.
TEST_F(CloseTerminalsTest, ATerminalThatIgnoresTheCloseIsRefusedAfterTheWaitAndKeepsRunning) {
  RunningTerminal terminal(Processor(), Portable(true));
  const FolderFiles before = Scene();
  WizardSession wizard(exe, Terminals());
  ASSERT_NO_FATAL_FAILURE(PickBoth(wizard));

  wizard.Click(id::NextBtn2);
  wizard.Answer(true);
  EXPECT_TRUE(WaitUntil([&] { return Text(wizard.Control(id::WaitLabel)) == messages::WaitingForTerminal(Processor()); }));
  EXPECT_FALSE(IsEnabled(wizard.Main()));
  EXPECT_FALSE(IsVisible(wizard.Control(id::StopWaitBtn)));
  ASSERT_TRUE(WaitUntil([&] { return IsVisible(wizard.Control(id::StopWaitBtn)); }, Milliseconds{90000}));
  EXPECT_EQ(Text(wizard.Control(id::WaitLabel)), L"The Meta Trader 4 terminal in \"" + Processor() +
                                                     L"\" did not close in time: waiting for it to end, to start it again");
  EXPECT_FALSE(IsVisible(wizard.Control(id::NextBtn2)));
  EXPECT_FALSE(wizard.MessageShowing());
  wizard.Click(id::StopWaitBtn);
  ASSERT_TRUE(WaitUntil([&] { return wizard.MessageShowing(); }));
  EXPECT_EQ(wizard.TakeMessage().text, L"The Meta Trader 4 terminal in \"" + Processor() + L"\" did not close\r\n" +
                                           L"The Meta Trader 4 terminal in \"" + Processor() +
                                           L"\" still runs: if it closes later, start it again");
  EXPECT_EQ(Text(wizard.Control(id::WaitLabel)), L"");
  EXPECT_TRUE(IsVisible(wizard.Control(id::NextBtn2)));
  EXPECT_FALSE(IsVisible(wizard.Control(id::StopWaitBtn)));
  EXPECT_TRUE(IsEnabled(wizard.Main()));
  EXPECT_TRUE(terminal.IsRunning());
  EXPECT_EQ(RunningTerminal::RecordedStarts(Record()).size(), 1u);
  EXPECT_TRUE(Scene() == before);
}

// A "Save changes?" prompt answered after the wait: the run stays refused, nothing of it is
// installed, and the terminal runs again as it was started.
TEST_F(CloseTerminalsTest, ATerminalThatClosesAfterTheWaitIsStartedAgainByTheWizard) {
  RunningTerminal terminal(Processor(), Portable(false, kLateClose));
  WizardSession wizard(exe, Terminals());
  ASSERT_NO_FATAL_FAILURE(PickBoth(wizard));

  wizard.Click(id::NextBtn2);
  wizard.Answer(true);
  ASSERT_TRUE(WaitUntil([&] { return wizard.MessageShowing(); }, Milliseconds{120000}));
  EXPECT_EQ(wizard.TakeMessage().text, messages::TerminalDidNotClose(Processor()) + L"\r\n" +
                                           L"The Meta Trader 4 terminal in \"" + Processor() +
                                           L"\" closed after the wait and was started again");
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  ExpectClosedNotEditedAndStartedAgain(terminal);
}

// The command line watches as long as README says, without a window.
TEST_F(CloseTerminalsTest, ATerminalThatClosesAfterTheWaitIsStartedAgainByTheCommandLine) {
  const RunningTerminal terminal(Processor(), Portable(false, kLateClose));
  const SilentRun install = Run(L"/silent /close-terminals" + Folders(), Milliseconds{120000});
  EXPECT_EQ(install.exitCode, std::optional<DWORD>(1)) << install.standardError;
  EXPECT_FALSE(install.windowAppeared);
  EXPECT_EQ(install.standardError, win32::Utf8FromWide(messages::TerminalDidNotClose(Processor()) + L"\r\n" +
                                                       messages::TerminalStartedAgainAfterWait(Processor())) +
                                       "\r\n");
  ExpectClosedNotEditedAndStartedAgain(terminal);
}

// Two processes of one terminal folder, both closed and both started again: the outcome tells of
// the folder once.
TEST_F(CloseTerminalsTest, TwoProcessesOfOneTerminalAreToldOnce) {
  const RunningTerminal first(Processor(), Portable());
  const RunningTerminal second(Processor(), Portable());
  ASSERT_EQ(installer::TerminalsRunningIn(Processor()).size(), 2u);
  const SilentRun install = Run(L"/silent /close-terminals" + Folders());
  EXPECT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;
  EXPECT_EQ(install.standardError, StartedAgainAndSeen());
  ASSERT_TRUE(WaitUntil([&] { return RunningTerminal::RecordedStarts(Record()).size() == 4; }));
  EXPECT_EQ(installer::TerminalsRunningIn(Processor()).size(), 2u);
}

// A chart that is not there stays missing whatever the terminal does: refused before it is
// asked to close.
TEST_F(CloseTerminalsTest, AMisspeltChartIsRefusedBeforeAnyTerminalCloses) {
  const RunningTerminal terminal(Processor(), Portable());
  const FolderFiles before = Scene();
  const SilentRun install = Run(L"/silent /close-terminals" + Folders() + L" /processor-chart=графк");
  EXPECT_EQ(install.exitCode, std::optional<DWORD>(1)) << install.standardError;
  EXPECT_EQ(install.standardError, win32::Utf8FromWide(messages::NoChartNamed(L"графк", Processor())) + "\r\n");
  EXPECT_TRUE(terminal.IsRunning());
  EXPECT_EQ(RunningTerminal::RecordedStarts(Record()).size(), 1u);
  EXPECT_TRUE(Scene() == before);
}

// /close-terminals does what "Yes" does, without a window, for an installation and for an
// uninstallation, which takes its block out of the chart the terminal wrote back again.
TEST_F(CloseTerminalsTest, TheCommandLineClosesAndStartsAgainWithCloseTerminals) {
  const RunningTerminal terminal(Processor(), Portable());
  const SilentRun install = Run(L"/silent /close-terminals" + Folders());
  EXPECT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;
  EXPECT_FALSE(install.windowAppeared);
  EXPECT_EQ(install.standardError, StartedAgainAndSeen());
  ASSERT_NO_FATAL_FAILURE(ExpectClosedEditedAndStartedAgain(terminal, "name=Quorbin\r\n"));

  // The terminal started again by the installation is the one the uninstallation closes.
  const SilentRun run = Run(L"/uninstall /silent /close-terminals /processor=" + Quoted(Processor()));
  EXPECT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  EXPECT_NE(run.standardError.find(win32::Utf8FromWide(messages::TerminalStartedAgain(Processor()))), std::string::npos)
      << run.standardError;
  ASSERT_TRUE(WaitUntil([&] { return RunningTerminal::RecordedStarts(Record()).size() == 3; }));
  const std::string chart = ReadFileBytes(Chart());
  EXPECT_EQ(chart.find("name=Quorbin"), std::string::npos) << chart;
  const std::size_t first = chart.find(kWrittenBackLine);
  EXPECT_NE(chart.find(kWrittenBackLine, first + 1), std::string::npos) << chart;  // written back twice
  EXPECT_EQ(installer::TerminalsRunningIn(Processor()).size(), 1u);
}

// After starting the terminal again, the run watches for its expert and tells it runs once its
// library is loaded from the terminal's own folder: progress on standard error, the outcome in the
// log after the completed installation.
TEST_F(CloseTerminalsTest, TheCommandLineTellsTheExpertRunsInTheTerminalItStartedAgain) {
  const RunningTerminal terminal(Processor(), Portable());
  EXPECT_FALSE(installer::ExpertPresenceIn(*installer::ResolveTerminal(Processor()), installer::Side::Processor)
                   .expertSeen);
  const std::wstring log = temp / L"install.log";
  const SilentRun install = Run(L"/silent /close-terminals" + Folders() + L" /log=" + Quoted(log));
  EXPECT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;
  EXPECT_EQ(install.standardError, StartedAgainAndSeen());
  const std::string logText = ReadFileBytes(log);
  const std::size_t completed = logText.find(win32::Utf8FromWide(messages::InstallationCompleted()));
  const std::size_t runs = logText.find(win32::Utf8FromWide(messages::ExpertRuns(L"Quorbin", Processor())) + "\r\n");
  ASSERT_NE(completed, std::string::npos) << logText;
  ASSERT_NE(runs, std::string::npos) << logText;
  EXPECT_LT(completed, runs) << logText;
  EXPECT_EQ(logText.find(win32::Utf8FromWide(messages::WaitingForExperts(60))), std::string::npos) << logText;
  EXPECT_TRUE(installer::ExpertPresenceIn(*installer::ResolveTerminal(Processor()), installer::Side::Processor)
                  .expertSeen);
}

// Without /silent the uninstallation asks, as the wizard does, and says which terminal runs again.
TEST_F(CloseTerminalsTest, TheUninstallationAsksToCloseAndStartsAgain) {
  const SilentRun install = Run(L"/silent" + Folders());
  ASSERT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;
  const RunningTerminal terminal(Processor(), Portable());

  LaunchedProgram uninstaller(exe, StartFolder(), L"/uninstall /processor=" + Quoted(Processor()));
  const auto answer = [&](const std::wstring& expected, const wchar_t* button) {
    const HWND box = WaitForMessageBox(uninstaller.ProcessId());
    ASSERT_NE(box, nullptr) << win32::Utf8FromWide(expected);
    WaitForIdle(box);
    EXPECT_EQ(MessageBoxText(box), expected);
    const HWND pressed = FindChildByText(box, button);
    ASSERT_NE(pressed, nullptr);
    Click(pressed);
    ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); }));
  };
  ASSERT_NO_FATAL_FAILURE(answer(messages::UninstallQuestion({Processor()}), L"Yes"));
  ASSERT_NO_FATAL_FAILURE(answer(messages::CloseTerminalToUninstall(Processor()), L"Yes"));
  ASSERT_NO_FATAL_FAILURE(answer(L"Tessaline is removed\r\n" + messages::TerminalStartedAgain(Processor()), L"OK"));
  EXPECT_EQ(uninstaller.WaitForExit(), std::optional<DWORD>(0));

  const std::string chart = ReadFileBytes(Chart());
  EXPECT_NE(chart.find(kWrittenBackLine), std::string::npos) << chart;
  EXPECT_EQ(chart.find("name=Quorbin"), std::string::npos) << chart;
  ASSERT_TRUE(WaitUntil([&] { return RunningTerminal::RecordedStarts(Record()).size() == 2; }));
  EXPECT_EQ(installer::TerminalsRunningIn(Processor()).size(), 1u);
}

}  // namespace
