// Start-up: the wizard, or a run from the command line without any window.

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <variant>
#include <vector>

#include "MainFormUnit.h"
#include "application.h"
#include "command_line/full_paths.h"
#include "command_line/log_location.h"
#include "command_line/run_log.h"
#include "command_line/silent_install.h"
#include "command_line/standard_error.h"
#include "command_line/terminal_list.h"
#include "command_line/terminal_status.h"
#include "command_line/uninstall_run.h"
#include "core/command_line.h"
#include "core/message_text.h"
#include "core/messages.h"
#include "core/refusal.h"
#include "files/install_error.h"
#include "run/installation.h"
#include "single_run.h"
#include "start_guard.h"
#include "win32/command_line_words.h"
#include "win32/wide_text.h"

namespace {

int RefuseCommandLine(const std::wstring& message, bool silent) {
  installer::TellStandardError(message);
  if (!silent) toolkit::Application::ShowMessage(message);
  return installer::kBadCommandLine;
}

// Another run holds the machine's lock: say so wherever this run would tell its outcome, and change
// nothing.
int RefuseSecondRun(const installer::CommandLine& commandLine) {
  const std::wstring message = installer::messages::AnotherInstallationRuns();
  installer::TellStandardError(message);
  try {
    installer::RunLog(commandLine.log).Note(message);
  } catch (const installer::InstallError&) {
    // The other run may hold the same log.
  }
  if (!commandLine.silent) toolkit::Application::ShowMessage(message);
  return installer::kRefused;
}

std::wstring WithUsage(const std::wstring& sentence) { return sentence + L"\r\n\r\n" + installer::kUsage; }

int RunWizard() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    TMainForm MainForm;
    return toolkit::Application::Run(MainForm);
  } catch (const std::exception& error) {
    toolkit::Application::ShowException(error);
    return 1;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  installer::GuardStart();
  toolkit::Application::SetTitle(L"Installer");
  toolkit::Application::SetErrorTextRule(installer::WithFinalPeriod);

  std::vector<std::wstring> arguments;
  try {
    arguments = win32::CommandLineWords(GetCommandLineW());
  } catch (const std::exception& error) {
    return RefuseCommandLine(win32::WideFromUtf8(error.what()), false);
  }
  const auto parsed = installer::ParseCommandLine(arguments);
  if (const auto* error = std::get_if<installer::CommandLineError>(&parsed)) {
    // A script that misspells the switch (/silent=1, -silent) must not wait on a message box.
    return RefuseCommandLine(error->message, installer::AsksForSilence(arguments));
  }
  if (std::get<installer::CommandLine>(parsed).mode == installer::RunMode::List) return installer::ListTerminals();
  if (std::get<installer::CommandLine>(parsed).mode == installer::RunMode::Status) {
    return installer::ReportTerminalStatus();
  }
  const installer::CommandLine commandLine = installer::WithFullPaths(std::get<installer::CommandLine>(parsed));
  const std::wstring executableFolder = installer::RunningExecutableFolder();
  // A plan changes nothing, so it takes no lock: it neither waits for a run nor keeps one out.
  // What another run changes after it has read is no more its to promise than a later hand edit.
  if (commandLine.plan) {
    return commandLine.mode == installer::RunMode::SilentInstall
               ? installer::PrintInstallationPlan(commandLine, executableFolder)
               : installer::PrintUninstallationPlan(commandLine);
  }
  if (const std::optional<std::wstring> problem = installer::LogLocationProblem(commandLine, executableFolder)) {
    return RefuseCommandLine(WithUsage(*problem), commandLine.silent);
  }
  if (commandLine.mode == installer::RunMode::Wizard) return RunWizard();
  const installer::SingleRun run;
  if (!run.Held()) return RefuseSecondRun(commandLine);
  return commandLine.mode == installer::RunMode::SilentInstall
             ? installer::InstallSilently(commandLine, executableFolder)
             : installer::UninstallFromCommandLine(commandLine);
}
