#include "uninstall_run.h"

#include <optional>
#include <vector>

#include "application.h"
#include "core/messages.h"
#include "core/refusal.h"
#include "core/uninstall_message.h"
#include "files/chosen_terminals.h"
#include "files/install_error.h"
#include "files/uninstall.h"
#include "run_log.h"
#include "standard_error.h"
#include "uninstall/registration.h"

namespace installer {

namespace {

std::vector<std::wstring> GivenFolders(const CommandLine& commandLine) {
  std::vector<std::wstring> folders;
  if (commandLine.provider) folders.push_back(*commandLine.provider);
  if (commandLine.processor) folders.push_back(*commandLine.processor);
  return folders;
}

// The sentence that tells how it went.
std::wstring Uninstall(const std::vector<std::wstring>& folders, RunJournal& journal) {
  const std::vector<Terminal> terminals = TerminalsToUninstall(folders);
  std::vector<UninstallResult> results;
  for (const Terminal& terminal : terminals) {
    journal.Note(L"Uninstalling from \"" + terminal.chosenFolder + L"\" (data folder \"" + terminal.dataFolder + L"\")");
    results.push_back(UninstallFromTerminal(terminal, journal));
  }
  UnregisterUninstall(terminals);
  return UninstallMessage(results);
}

}  // namespace

int UninstallFromCommandLine(const CommandLine& commandLine) {
  const std::vector<std::wstring> folders = GivenFolders(commandLine);
  if (!commandLine.silent && !toolkit::Application::AskYesNo(messages::UninstallQuestion(folders))) return kRefused;

  const auto tell = [&commandLine](const std::wstring& text) {
    TellStandardError(text);
    if (!commandLine.silent) toolkit::Application::ShowMessage(text);
  };
  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    tell(error.Message());
    return kRefused;
  }
  try {
    const std::wstring outcome = Uninstall(folders, *log);
    log->Note(outcome);
    tell(outcome);
    return kSucceeded;
  } catch (const InstallError& error) {
    log->Note(L"Not removed: " + error.Message());
    tell(error.Message());
    return kRefused;
  }
}

}  // namespace installer
