/*
 * Turns the command line into one install request, runs it and reduces the result to an exit code.
 * The log opens first because each later step writes to it. Each side carries its folder and a
 * callback, so charts are listed only when that callback is called with a terminal.
 */
#include "silent_install.h"

#include <vector>

#include "files/chart_listing.h"
#include "files/install_error.h"
#include "files/installation.h"
#include "run_log.h"
#include "uninstall/registration.h"

namespace installer {

namespace {

// The chart a command-line option stands for, from the list the wizard would show.
std::function<ChartPick(const Terminal&)> PickByOption(const ChartOption& option, const std::wstring& folder) {
  // Captured by value: the folder string is a local of Side, gone by the time the callback runs.
  return [option, folder](const Terminal& terminal) -> ChartPick {
    if (option.kind == ChartOption::Kind::None) return {};
    std::vector<ChartChoice> charts;
    ListCharts(terminal, [&charts](const ChartChoice& choice) { charts.push_back(choice); });
    // As the wizard preselects the first chart, and leaves its box nothing to do without one.
    if (option.kind == ChartOption::Kind::First) return charts.empty() ? ChartPick{} : ChartPick{true, charts.front()};
    // The first match in listing order wins. A name without a match throws, whereas First with no
    // charts gives an empty pick.
    for (const ChartChoice& chart : charts) {
      if (ChartNameMatches(option.name, chart.profileFileName)) return ChartPick{true, chart};
    }
    throw InstallError(L"No chart \"" + option.name + L"\" in \"" + folder + L"\"");
  };
}

SideRequest Side(const std::optional<std::wstring>& folder, const ChartOption& chart) {
  // An omitted side becomes an empty folder, the same as one given empty.
  const std::wstring chosen = folder.value_or(std::wstring());
  return SideRequest{chosen, PickByOption(chart, chosen)};
}

}  // namespace

int InstallSilently(const CommandLine& commandLine, const std::wstring& executableFolder) {
  // Optional so that the log can be built inside the try, where opening may throw, and still
  // outlive it.
  std::optional<RunLog> log;
  try {
    log.emplace(commandLine.log);
  } catch (const InstallError& error) {
    TellStandardError(error.Message());
    return kRefused;
  }
  log->Note(L"Silent installation from \"" + executableFolder + L"\"");
  const InstallRequest request{Side(commandLine.provider, commandLine.providerChart),
                               Side(commandLine.processor, commandLine.processorChart), RegisterUninstall};
  // An empty result means success; a problem goes to both the log and standard error.
  if (const std::optional<RootProblem> problem = CheckAndInstall(request, executableFolder, *log)) {
    log->Note(L"Not installed: " + problem->message);
    TellStandardError(problem->message);
    return kRefused;
  }
  log->Note(L"Installation is completed");
  return kSucceeded;
}

}  // namespace installer
