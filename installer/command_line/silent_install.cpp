#include "silent_install.h"

#include <vector>

#include "core/messages.h"
#include "core/refusal.h"
#include "files/install_error.h"
#include "programs_entry/registration.h"
#include "run/installation.h"
#include "run_log.h"
#include "standard_error.h"
#include "terminals/chart_listing.h"

namespace installer {

namespace {

// The chart a command-line option stands for, from the list the wizard would show.
std::function<ChartPick(const Terminal&)> PickByOption(const ChartOption& option, const std::wstring& folder) {
  return [option, folder](const Terminal& terminal) -> ChartPick {
    if (option.kind == ChartOption::Kind::None) return {};
    std::vector<ChartChoice> charts;
    ListCharts(terminal, [&charts](const ChartChoice& choice) { charts.push_back(choice); });
    // As the wizard preselects the first chart; with none, its box checked over an empty list
    // is refused.
    if (option.kind == ChartOption::Kind::First) {
      return charts.empty() ? ChartPick{true, std::nullopt} : ChartPick{true, charts.front()};
    }
    for (const ChartChoice& chart : charts) {
      if (ChartNameMatches(option.name, chart.profileFileName)) return ChartPick{true, chart};
    }
    throw InstallError(messages::NoChartNamed(option.name, folder));
  };
}

SideRequest SideOf(const std::optional<std::wstring>& folder, const ChartOption& chart) {
  const std::wstring chosen = folder.value_or(std::wstring());
  return SideRequest{chosen, PickByOption(chart, chosen)};
}

}  // namespace

int InstallSilently(const CommandLine& commandLine, const std::wstring& executableFolder) {
  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    TellStandardError(error.Message());
    return kRefused;
  }
  log->Note(L"Silent installation from \"" + executableFolder + L"\"");
  log->Note(L"Provider \"" + commandLine.provider.value_or(L"") + L"\"");
  log->Note(L"Processor \"" + commandLine.processor.value_or(L"") + L"\"");
  InstallRequest request{SideOf(commandLine.provider, commandLine.providerChart),
                         SideOf(commandLine.processor, commandLine.processorChart), UninstallEntryListing(), {}};
  if (commandLine.closeTerminals) request.closing.agree = [](const std::wstring&) { return true; };
  const InstallOutcome outcome = CheckAndInstall(request, executableFolder, *log);
  // The log has heard of the terminals started again from the run.
  const auto tellStartedAgain = [&outcome] {
    if (!outcome.startedAgain.empty()) TellStandardError(outcome.startedAgain);
  };
  if (outcome.refusal) {
    const std::wstring& told = outcome.refusal->detail.empty() ? outcome.refusal->message : outcome.refusal->detail;
    log->Note(L"Not installed: " + told);
    TellStandardError(told);
    tellStartedAgain();
    return kRefused;
  }
  if (!outcome.warning.empty()) {
    log->Note(outcome.warning);
    TellStandardError(outcome.warning);
  }
  tellStartedAgain();
  log->Note(messages::InstallationCompleted());
  return kSucceeded;
}

}  // namespace installer
