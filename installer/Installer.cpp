// Start-up: the wizard, or a run from the command line without any window.

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <variant>
#include <vector>

#include "MainFormUnit.h"
#include "application.h"
#include "command_line_args.h"
#include "core/command_line.h"
#include "core/message_text.h"
#include "files/installation.h"
#include "silent/run_log.h"
#include "silent/silent_install.h"
#include "start_guard.h"
#include "uninstall/uninstall_run.h"
#include "win32/wide_text.h"

namespace {

// A command line that asks for silence gets none of our windows, even when it is wrong.
bool AsksForSilence(const std::vector<std::wstring>& arguments) {
  for (const std::wstring& argument : arguments) {
    if (win32::SameFileName(argument, L"/silent")) return true;
  }
  return false;
}

int RefuseCommandLine(const std::wstring& message, bool silent) {
  installer::TellStandardError(message);
  if (!silent) toolkit::Application::ShowMessage(message);
  return installer::kBadCommandLine;
}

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
    arguments = installer::CommandLineArguments(GetCommandLineW());
  } catch (const std::exception& error) {
    return RefuseCommandLine(win32::WideFromUtf8(error.what()), false);
  }
  const auto parsed = installer::ParseCommandLine(arguments);
  if (const auto* error = std::get_if<installer::CommandLineError>(&parsed)) {
    return RefuseCommandLine(error->message, AsksForSilence(arguments));
  }
  const installer::CommandLine& commandLine = std::get<installer::CommandLine>(parsed);
  switch (commandLine.mode) {
    case installer::RunMode::SilentInstall:
      return installer::InstallSilently(commandLine, installer::RunningExecutableFolder());
    case installer::RunMode::Uninstall:
      return installer::UninstallFromCommandLine(commandLine);
    case installer::RunMode::Wizard:
      break;
  }
  return RunWizard();
}
