/*
 * Installs from what the command line names, or only prints the plan of it. Both ways build their
 * request with RequestOf, so the plan rests on the same folders, charts and inputs as the run. The
 * run opens its log before anything else, then tells each outcome on standard error and ends in an
 * exit code.
 */
#include "silent_install.h"

#include "core/messages.h"
#include "core/refusal.h"
#include "experts_seen.h"
#include "files/install_error.h"
#include "programs_entry/registration.h"
#include "run/installation.h"
#include "run/plan_text.h"
#include "run_log.h"
#include "standard_error.h"
#include "standard_output.h"

namespace installer {

namespace {

// First leaves the switch for the return below, which also gives every path a value.
ChartRequest ChartOf(const ChartOption& option) {
  switch (option.kind) {
    case ChartOption::Kind::None:
      return ChartRequest::NoChart();
    case ChartOption::Kind::Named:
      return ChartRequest::NamedChart(option.name);
    case ChartOption::Kind::First:
      break;
  }
  return ChartRequest::FirstChart();
}

// A folder that was not given becomes an empty text, left to the run's checks to judge.
SideRequest SideOf(const std::optional<std::wstring>& folder, const ChartOption& chart) {
  return SideRequest{folder.value_or(std::wstring()), ChartOf(chart)};
}

InstallRequest RequestOf(const CommandLine& commandLine) {
  InstallRequest request{SideOf(commandLine.provider, commandLine.providerChart),
                         SideOf(commandLine.processor, commandLine.processorChart), UninstallEntryListing(), {}};
  request.inputs = commandLine.inputs;
  // Without this option agree stays unset, since a silent run has nobody to ask.
  if (commandLine.closeTerminals) request.closing.agree = [](const std::wstring&) { return true; };
  return request;
}

// Prefers the detail where there is one. The result refers into the refusal, which must outlive
// its use.
const std::wstring& Told(const Refusal& refusal) { return refusal.detail.empty() ? refusal.message : refusal.detail; }

}  // namespace

int InstallSilently(const CommandLine& commandLine, const std::wstring& executableFolder) {
  std::optional<RunLog> log;
  // A log that cannot be opened refuses the run while nothing has been changed yet, and only
  // standard error can say so.
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    TellStandardError(error.Message());
    return kRefused;
  }
  log->Note(L"Silent installation from \"" + executableFolder + L"\"");
  log->Note(L"Provider \"" + commandLine.provider.value_or(L"") + L"\"");
  log->Note(L"Processor \"" + commandLine.processor.value_or(L"") + L"\"");
  const InstallOutcome outcome = CheckAndInstall(RequestOf(commandLine), executableFolder, *log);
  // The log has heard of the terminals started again from the run.
  const auto tellStartedAgain = [&outcome] {
    if (!outcome.startedAgain.empty()) TellStandardError(StartedAgainText(outcome.startedAgain));
  };
  if (outcome.refusal) {
    log->Note(L"Not installed: " + Told(*outcome.refusal));
    TellStandardError(Told(*outcome.refusal));
    tellStartedAgain();
    return kRefused;
  }
  // Neither a warning nor kept inputs make the run fail: it still ends in kSucceeded.
  if (!outcome.warning.empty()) {
    log->Note(outcome.warning);
    TellStandardError(outcome.warning);
  }
  for (const std::wstring& kept : outcome.inputsKept) TellStandardError(kept);
  tellStartedAgain();
  log->Note(messages::InstallationCompleted());
  TellWhatIsLeft(commandLine, !outcome.startedAgain.empty(), *log, ExpertWatchLimit());
  return kSucceeded;
}

int PrintInstallationPlan(const CommandLine& commandLine, const std::wstring& executableFolder) {
  const InstallationPreview preview = PreviewInstallation(RequestOf(commandLine), executableFolder);
  if (preview.refusal) {
    TellStandardError(Told(*preview.refusal));
    return kRefused;
  }
  // False means a failed write. Output that is not redirected writes nothing and still counts as
  // success.
  if (!WriteStandardOutput(PlanText(InstallationPlanLines(preview.plan, preview.terminalsToClose, true)))) {
    TellStandardError(messages::StreamWriteError());
    return kRefused;
  }
  return kSucceeded;
}

}  // namespace installer
