/*
 * Carries out an uninstall given on the command line, from the question to the exit code.
 * UninstallFromCommandLine asks the user unless the run is silent, opens the log, and has
 * Uninstall check the folders before the first change. The result, or the reason for refusing,
 * goes to the log and standard error, and to a message box unless the run is silent. Answering no
 * ends the run before a log is opened.
 */
#include "uninstall_run.h"

#include <optional>
#include <vector>

#include "application.h"
#include "core/root_check.h"
#include "core/uninstall_message.h"
#include "files/install_error.h"
#include "files/running_programs.h"
#include "files/terminal_resolution.h"
#include "files/uninstall.h"
#include "registration.h"
#include "silent/run_log.h"
#include "silent/silent_install.h"

namespace installer {

namespace {

std::vector<std::wstring> GivenFolders(const CommandLine& commandLine) {
  std::vector<std::wstring> folders;
  if (commandLine.provider) folders.push_back(*commandLine.provider);
  if (commandLine.processor) folders.push_back(*commandLine.processor);
  return folders;
}

// Needs at least one folder, and reads just the first two.
std::wstring Question(const std::vector<std::wstring>& folders) {
  if (folders.size() == 1) return L"Remove Tessaline from the Meta Trader 4 terminal in \"" + folders[0] + L"\"?";
  return L"Remove Tessaline from the Meta Trader 4 terminals in \"" + folders[0] + L"\" and \"" + folders[1] + L"\"?";
}

// The terminals to uninstall, or the refusal: a folder that is no terminal, or one that runs.
std::vector<Terminal> TerminalsToUninstall(const std::vector<std::wstring>& folders) {
  std::vector<Terminal> terminals;
  for (const std::wstring& folder : folders) {
    std::optional<Terminal> terminal = ResolveTerminal(folder);
    if (!terminal) throw InstallError(L"It is not Meta Trader 4 root folder: \"" + folder + L"\"");
    // One terminal named twice is uninstalled once.
    if (!terminals.empty() && SameTerminalFolder(terminals.front(), *terminal)) continue;
    terminals.push_back(std::move(*terminal));
  }
  // A separate pass, so that both folders are resolved and neither terminal runs before anything
  // is removed.
  for (const Terminal& terminal : terminals) {
    if (TerminalRunsIn(terminal.installationFolder)) {
      throw InstallError(L"Close the Meta Trader 4 terminal running in \"" + terminal.chosenFolder + L"\"");
    }
  }
  return terminals;
}

// The sentence that tells how it went.
std::wstring Uninstall(const std::vector<std::wstring>& folders, RunJournal& journal) {
  const std::vector<Terminal> terminals = TerminalsToUninstall(folders);
  std::vector<UninstallResult> results;
  for (const Terminal& terminal : terminals) {
    journal.Note(L"Uninstalling from \"" + terminal.chosenFolder + L"\" (data folder \"" + terminal.dataFolder + L"\")");
    results.push_back(UninstallFromTerminal(terminal, journal));
  }
  // Comes last: if a terminal's removal throws, the entries and the uninstaller stay for another
  // try.
  UnregisterUninstall(terminals);
  return UninstallMessage(results);
}

}  // namespace

int UninstallFromCommandLine(const CommandLine& commandLine) {
  const std::vector<std::wstring> folders = GivenFolders(commandLine);
  if (!commandLine.silent && !toolkit::Application::AskYesNo(Question(folders))) return kRefused;

  const auto tell = [&commandLine](const std::wstring& text) {
    TellStandardError(text);
    if (!commandLine.silent) toolkit::Application::ShowMessage(text);
  };
  // Declared outside the try block because the log is made in one and used in the next.
  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    // There is no log to write to yet, so the user is told directly.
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
