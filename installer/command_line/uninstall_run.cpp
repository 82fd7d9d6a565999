/*
 * Uninstalls from the folders the command line names or from all listed terminals, or only prints
 * the plan of it. The run settles which folders are meant, asks the user unless silent, opens the
 * log and only then hands over to CheckAndUninstall. Success means that every terminal was dealt
 * with; one that could not be makes the exit code kRefused.
 */
#include "uninstall_run.h"

#include <optional>
#include <vector>

#include "application.h"
#include "core/messages.h"
#include "core/refusal.h"
#include "core/uninstall_message.h"
#include "files/install_error.h"
#include "programs_entry/registration.h"
#include "run/plan_text.h"
#include "run/uninstallation.h"
#include "run_log.h"
#include "standard_error.h"
#include "standard_output.h"

namespace installer {

namespace {

// Provider before processor; with neither given the result is empty.
std::vector<std::wstring> GivenFolders(const CommandLine& commandLine) {
  std::vector<std::wstring> folders;
  if (commandLine.provider) folders.push_back(*commandLine.provider);
  if (commandLine.processor) folders.push_back(*commandLine.processor);
  return folders;
}

}  // namespace

int UninstallFromCommandLine(const CommandLine& commandLine) {
  // A silent run must not wait on a message box, so there only standard error hears the text.
  const auto tell = [&commandLine](const std::wstring& text) {
    TellStandardError(text);
    if (!commandLine.silent) toolkit::Application::ShowMessage(text);
  };
  UninstallRequest request{{}, GivenFolders(commandLine), ListedTerminals, UnlistTerminals, {}};
  // What the question will name. With all terminals wanted, the listed folders take the place of
  // those given.
  std::vector<std::wstring> asked = request.folders;
  if (commandLine.all) {
    try {
      request.everyListed = EveryListedTerminal(ListedTerminals());
    } catch (const InstallError& error) {
      tell(error.Message());
      return kRefused;
    }
    asked = request.everyListed->ChosenFolders();
  }
  // With no folder to name there is no question, and CheckAndUninstall decides what to answer. A
  // "No" returns before the log is opened, so it leaves no trace there.
  if (!commandLine.silent && !asked.empty() &&
      !toolkit::Application::AskYesNo(messages::UninstallQuestion(asked))) {
    return kRefused;
  }

  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    tell(error.Message());
    return kRefused;
  }
  // The option agrees for every terminal; without it the user is asked for each folder. A silent
  // run without it leaves agree unset.
  if (commandLine.closeTerminals) {
    request.closing.agree = [](const std::wstring&) { return true; };
  } else if (!commandLine.silent) {
    request.closing.agree = [](const std::wstring& folder) {
      return toolkit::Application::AskYesNo(messages::CloseTerminalToUninstall(folder));
    };
  }
  const UninstallationOutcome outcome = CheckAndUninstall(request, *log);
  tell(outcome.startedAgain.empty() ? outcome.message
                                    : outcome.message + L"\r\n" + StartedAgainText(outcome.startedAgain));
  return outcome.allRemoved ? kSucceeded : kRefused;
}

// The place for UnlistTerminals stays empty, because a plan takes nothing off the list.
int PrintUninstallationPlan(const CommandLine& commandLine) {
  // The entry as it stands: an earlier version's entries are read, not folded.
  UninstallRequest request{{}, GivenFolders(commandLine), ListedTerminalsAsTheyStand, {}, {}};
  if (commandLine.closeTerminals) request.closing.agree = [](const std::wstring&) { return true; };
  try {
    if (commandLine.all) request.everyListed = EveryListedTerminal(ListedTerminalsAsTheyStand());
  } catch (const InstallError& error) {
    TellStandardError(error.Message());
    return kRefused;
  }
  const UninstallationPreview preview = PreviewUninstallation(request);
  if (preview.refusal) {
    TellStandardError(*preview.refusal);
    return kRefused;
  }
  if (!WriteStandardOutput(PlanText(UninstallationPlanLines(preview.plan, preview.terminalsToClose, true)))) {
    TellStandardError(messages::StreamWriteError());
    return kRefused;
  }
  // As the run would: a terminal it cannot uninstall leaves it refused, told on standard error.
  std::vector<TerminalNotRemoved> notRemoved;
  // With two terminals of which one cannot be uninstalled, the plan for both is already printed;
  // standard error then names the one, and the exit code is kRefused.
  for (const TerminalUninstallation& each : preview.plan.terminals) {
    if (!each.planned) notRemoved.push_back({each.terminal.chosenFolder, each.refused});
  }
  if (notRemoved.empty()) return kSucceeded;
  TellStandardError(UninstallMessage({}, {}, notRemoved));
  return kRefused;
}

}  // namespace installer
