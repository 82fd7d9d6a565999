/*
 * Turns an install request into a checked plan, applies it, and reports an InstallError as a
 * refusal in the outcome. CheckedPlan is the shared first half: CheckAndInstall goes on from it to
 * make the changes, while PreviewInstallation stops there with a ClosedTerminals that only counts.
 * A run hands one ClosedTerminals through all its steps, because the terminals it closed are
 * started again from it at the end. The plan holds the provider at index 0 and the processor at
 * index 1, and later steps read them from there.
 */
#include "installation.h"

#include <vector>

#include "core/command_line.h"
#include "core/copy_table.h"
#include "core/expert_block.h"
#include "core/messages.h"
#include "files/install_error.h"
#include "package_copies.h"
#include "plan_text.h"
#include "profile_edits.h"
#include "terminals/chart_checks.h"
#include "terminals/chart_listing.h"
#include "terminals/chosen_terminals.h"
#include "terminals/queue_folder_text.h"
#include "win32/executable_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// The folder as chosen is the front end's to tell: a refusal may come before this.
std::wstring Description(const wchar_t* side, const Terminal& terminal) {
  std::wstring line = std::wstring(side) + L": ";
  if (terminal.layout == TerminalLayout::Classic) return line + L"classic terminal";
  line += L"terminal with data folder \"" + terminal.dataFolder + L"\"";
  // Told only when it differs: with both folders D:\T the line goes straight from the data folder
  // to the profile.
  if (terminal.installationFolder != terminal.dataFolder) {
    line += L", installed in \"" + terminal.installationFolder + L"\"";
  }
  return line + L", profile \"" + terminal.ActiveProfileFolder() + L"\"";
}

// Two fields, because a wanted chart that was not found is not the same as no chart wanted: {true,
// nothing} is the checked box over an empty list, {false, nothing} leaves the side without a
// block.
struct ChartPick {
  bool wanted = false;
  std::optional<ChartChoice> chart;  // nothing: none chosen
};

// The chart a request stands for, from the list the wizard would show.
ChartPick PickChart(const ChartRequest& request, const Terminal& terminal, const std::wstring& folder) {
  // None and Listed are settled without reading the terminal's charts. A Listed entry that holds
  // nothing still counts as wanted, so that the check after this can refuse it.
  switch (request.kind) {
    case ChartRequest::Kind::None:
      return {};
    case ChartRequest::Kind::Listed:
      return {true, request.listed};
    case ChartRequest::Kind::First:
    case ChartRequest::Kind::Named:
      break;
  }
  std::vector<ChartChoice> charts;
  ListCharts(terminal, [&charts](const ChartChoice& choice) { charts.push_back(choice); });
  // As the wizard preselects the first chart; with none, its box checked over an empty list is
  // refused.
  if (request.kind == ChartRequest::Kind::First) {
    return charts.empty() ? ChartPick{true, std::nullopt} : ChartPick{true, charts.front()};
  }
  // The first match in list order is taken. No match throws rather than giving an empty pick, so
  // that the refusal can tell the name asked for.
  for (const ChartChoice& chart : charts) {
    if (ChartNameMatches(request.name, chart.profileFileName)) return ChartPick{true, chart};
  }
  throw InstallError(messages::NoChartNamed(request.name, folder));
}

// The side's chart as chosen, refused when it cannot take the block; nothing when none is wanted.
std::optional<ChartChoice> CheckedChart(Side side, const SideRequest& request, const Terminal& terminal) {
  const ChartPick pick = PickChart(request.chart, terminal, request.folder);
  CheckChosenChart(side, terminal, pick.wanted, pick.chart);
  return pick.wanted ? pick.chart : std::nullopt;
}

// The cast gives null for a plain InstallError, which then points at no field; a RunRefused makes
// its own refusal.
Refusal AsRefusal(const InstallError& error) {
  if (const auto* refused = dynamic_cast<const RunRefused*>(&error)) return refused->AsRefusal();
  return Refusal{FocusField::None, error.Message(), error.Detail()};
}

// Everything before the first change, in order: the terminals (closing those that run as
// `closing` and `closed` allow, and every check again after each), each wanted chart, provider
// first, then the plan and its check. Throws RunRefused or InstallError.
RunPlan CheckedPlan(const InstallRequest& request, const std::wstring& executableFolder, RunNotes& log,
                    ClosedTerminals& closed) {
  // Its destructor passes the held notes on, so a throw anywhere below still gets them into `log`,
  // with no plan ahead of them.
  PlanFirst journal(log);
  std::optional<TerminalPair> terminals;
  std::optional<ChartChoice> providerChart, processorChart;
  // May run more than once, so each pass sets the terminals and both charts anew: nothing read
  // before a terminal closed ends up in the plan.
  const auto checks = [&] {
    terminals = TerminalsToInstall(request.provider.folder, request.processor.folder, closed.CountedClosed());
    journal.Note(Description(L"Provider", terminals->provider));
    journal.Note(Description(L"Processor", terminals->processor));
    providerChart = CheckedChart(Side::Provider, request.provider, terminals->provider);
    processorChart = CheckedChart(Side::Processor, request.processor, terminals->processor);
  };
  // A chart named that is not there stays missing when a terminal closes.
  const auto chartsNamed = [&] {
    // The picks are dropped; these calls are made for what they throw when a Named chart is
    // missing.
    const TerminalPair chosen = ChosenTerminals(request.provider.folder, request.processor.folder);
    PickChart(request.provider.chart, chosen.provider, request.provider.folder);
    PickChart(request.processor.chart, chosen.processor, request.processor.folder);
  };
  // `terminals` is dereferenced next, so this relies on `checks` having run to its end before the
  // call returns.
  closed.CheckClosingTerminals(request.closing, checks, chartsNamed);
  RunPlan plan = PlanInstallation(terminals->provider, providerChart, terminals->processor, processorChart,
                                  executableFolder, journal, request.inputs);
  // Checked before it is told, so a plan that fails its check is not logged as one about to be
  // made.
  CheckPlan(plan, journal);
  journal.TellPlan(InstallationPlanLines(plan, closed.Asked(), static_cast<bool>(request.listing.beforeChanges)));
  return plan;
}

// Returns an InstallError as a refusal rather than letting it out, so that the caller still gets
// to start the closed terminals again.
InstallOutcome CheckAndInstallClosing(const InstallRequest& request, const std::wstring& executableFolder,
                                      RunNotes& journal, ClosedTerminals& closed) {
  // Declared outside the try because the lines after it read the plan; a failure has returned by
  // then, so it is set.
  std::optional<RunPlan> plan;
  bool listed = false;
  try {
    plan = CheckedPlan(request, executableFolder, journal, closed);
    const Terminal& provider = plan->terminals[0];
    const Terminal& processor = plan->terminals[1];
    if (request.listing.beforeChanges) {
      // A failed listing does not stop the installation: `listed` stays false, which leaves the
      // listing to afterInstall.
      try {
        request.listing.beforeChanges(provider, processor);
        listed = true;
      } catch (const InstallError& error) {
        journal.Note(error.Message());
      }
    }
    try {
      ApplyPlan(*plan, journal);
    } catch (const InstallError&) {
      // Taken back only if it was made. The rethrow then reaches the outer catch, which builds the
      // refusal.
      if (listed && request.listing.notInstalled) request.listing.notInstalled(provider, processor);
      throw;
    }
  } catch (const InstallError& error) {
    return {AsRefusal(error), {}, {}, {}};
  }
  InstallOutcome installed{std::nullopt, {}, {}, InputsKeptLines(*plan)};
  for (const std::wstring& line : installed.inputsKept) journal.Note(line);
  // Listed before the changes: writing the same entry and uninstaller again would change nothing.
  if (listed || !request.listing.afterInstall) return installed;
  // The changes are made by now, so a failure here sets only the warning and `refusal` stays
  // empty.
  try {
    request.listing.afterInstall(plan->terminals[0], plan->terminals[1]);
  } catch (const InstallError& error) {
    installed.warning = messages::InstalledWithoutUninstallEntry(error.Message());
  }
  return installed;
}

}  // namespace

InstallOutcome CheckAndInstall(const InstallRequest& request, const std::wstring& executableFolder,
                               RunNotes& journal) {
  ClosedTerminals closed;
  InstallOutcome outcome = CheckAndInstallClosing(request, executableFolder, journal, closed);
  // Reached after a refusal as well as after a success, and only once the changes are made or
  // given up.
  outcome.startedAgain = closed.StartAgain(request.closing);
  if (!outcome.startedAgain.empty()) journal.Note(StartedAgainText(outcome.startedAgain));
  return outcome;
}

InstallationPreview PreviewInstallation(const InstallRequest& request, const std::wstring& executableFolder) {
  RunNotes unrecorded;
  ClosedTerminals counted = ClosedTerminals::CountedOnly();
  InstallationPreview preview;
  try {
    preview.plan = CheckedPlan(request, executableFolder, unrecorded, counted);
  } catch (const InstallError& error) {
    preview.refusal = AsRefusal(error);
  }
  // Read after the catch, so a refused preview also names the terminals counted up to the refusal.
  preview.terminalsToClose = counted.Asked();
  return preview;
}

RunPlan PlanInstallation(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                         const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                         const std::wstring& executableFolder, RunNotes& journal, InputsChoice inputs) {
  // Worked out first, so that an unfit folder throws before any package file is read. It comes
  // from the processor's terminal, and both blocks below get this same text.
  const std::string queueFolder = QueueFolderProfileText(processor);
  const PackageCopies copies(CopyTable(executableFolder, provider, processor), provider, processor, journal);
  ProfileEdits edits(inputs);
  // Both names go from both terminals: one that was the processor last time and is the provider
  // now would otherwise keep its old block beside the new one. The removals must come before the
  // additions, since the removed blocks lend their inputs to the new ones.
  edits.RemoveExperts(provider, {kProviderExpertName, kProcessorExpertName});
  edits.RemoveExperts(processor, {kProcessorExpertName, kProviderExpertName});
  // A side without a chart still gets its files and loses its old blocks; it just gets no new one.
  if (providerChart) {
    edits.AddProviderExpert(provider, provider.ChartProfilePath(providerChart->profileFileName), queueFolder,
                            providerChart->entry);
  }
  if (processorChart) {
    edits.AddProcessorExpert(processor, processor.ChartProfilePath(processorChart->profileFileName), queueFolder,
                             processorChart->entry);
  }
  RunPlan plan{{provider, processor}, {}, messages::TerminalsAsTheyWere()};
  // Changes are made in the order added: the package files are in place before a profile names
  // their expert, and a copy that fails stops the run with the profiles untouched.
  copies.AddTo(plan, 0, 1);
  edits.AddTo(plan);
  return plan;
}

// Closes no terminal, calls no listing and lets InstallError out to the caller. The inputs choice
// is left at its default, Keep.
void InstallIntoTerminals(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                          const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                          const std::wstring& executableFolder, RunNotes& journal) {
  const RunPlan plan = PlanInstallation(provider, providerChart, processor, processorChart, executableFolder, journal);
  CheckPlan(plan, journal);
  ApplyPlan(plan, journal);
}

// A change that keeps nothing adds no line: two edits keeping 2 and 0 inputs give 2 lines.
std::vector<std::wstring> InputsKeptLines(const RunPlan& plan) {
  std::vector<std::wstring> lines;
  for (const PlannedChange& change : plan.changes) {
    for (const KeptInput& kept : change.inputsKept) {
      lines.push_back(messages::InputKept(win32::WideFromAnsi(change.expertAdded), win32::WideFromAnsi(kept.name),
                                          win32::WideFromAnsi(kept.value)));
    }
  }
  return lines;
}

std::wstring RunningExecutableFolder() { return ExecutableFolder(win32::RunningExecutablePath()); }

}  // namespace installer
