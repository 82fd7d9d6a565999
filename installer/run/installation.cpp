#include "installation.h"

#include "core/copy_table.h"
#include "core/expert_block.h"
#include "core/messages.h"
#include "files/install_error.h"
#include "leftover_temporaries.h"
#include "package_copies.h"
#include "profile_edits.h"
#include "run_backup.h"
#include "run_changes.h"
#include "terminals/chart_checks.h"
#include "terminals/chosen_terminals.h"
#include "terminals/queue_folder_text.h"
#include "win32/executable_path.h"

namespace installer {

namespace {

// The folder as chosen is the front end's to tell: a refusal may come before this.
std::wstring Description(const wchar_t* side, const Terminal& terminal) {
  std::wstring line = std::wstring(side) + L": ";
  if (terminal.layout == TerminalLayout::Classic) return line + L"classic terminal";
  line += L"terminal with data folder \"" + terminal.dataFolder + L"\"";
  if (terminal.installationFolder != terminal.dataFolder) {
    line += L", installed in \"" + terminal.installationFolder + L"\"";
  }
  return line + L", profile \"" + terminal.ActiveProfileFolder() + L"\"";
}

// The side's chart as chosen, refused when it cannot take the block; nothing when none is wanted.
std::optional<ChartChoice> CheckedChart(Side side, const SideRequest& request, const Terminal& terminal) {
  const ChartPick pick = request.pickChart ? request.pickChart(terminal) : ChartPick{};
  CheckChosenChart(side, terminal, pick.wanted, pick.chart);
  return pick.wanted ? pick.chart : std::nullopt;
}

// The failure with its file named as one of the terminal that holds it.
InstallError NamingTerminal(const InstallError& error, const Terminal& provider, const Terminal& processor) {
  for (const Terminal* terminal : {&provider, &processor}) {
    if (!error.Path().empty() && RelativeToFolder(terminal->dataFolder, error.Path())) {
      return error.InTerminal(terminal->installationFolder);
    }
  }
  return error;
}

InstallOutcome CheckAndInstallClosing(const InstallRequest& request, const std::wstring& executableFolder,
                                      RunNotes& journal, ClosedTerminals& closed) {
  std::optional<TerminalPair> terminals;
  bool listed = false;
  try {
    std::optional<ChartChoice> providerChart, processorChart;
    const auto checks = [&] {
      terminals = TerminalsToInstall(request.provider.folder, request.processor.folder);
      journal.Note(Description(L"Provider", terminals->provider));
      journal.Note(Description(L"Processor", terminals->processor));
      providerChart = CheckedChart(Side::Provider, request.provider, terminals->provider);
      processorChart = CheckedChart(Side::Processor, request.processor, terminals->processor);
    };
    // A chart named that is not there stays missing when a terminal closes.
    const auto chartsNamed = [&] {
      const TerminalPair chosen = ChosenTerminals(request.provider.folder, request.processor.folder);
      if (request.provider.pickChart) request.provider.pickChart(chosen.provider);
      if (request.processor.pickChart) request.processor.pickChart(chosen.processor);
    };
    closed.CheckClosingTerminals(request.closing, checks, chartsNamed);
    if (request.listing.beforeChanges) {
      try {
        request.listing.beforeChanges(terminals->provider, terminals->processor);
        listed = true;
      } catch (const InstallError& error) {
        journal.Note(error.Message());
      }
    }
    try {
      InstallIntoTerminals(terminals->provider, providerChart, terminals->processor, processorChart,
                           executableFolder, journal);
    } catch (const InstallError&) {
      if (listed && request.listing.notInstalled) request.listing.notInstalled(terminals->provider, terminals->processor);
      throw;
    }
  } catch (const RunRefused& refused) {
    return {refused.AsRefusal(), {}, {}};
  } catch (const InstallError& error) {
    return {Refusal{FocusField::None, error.Message(), error.Detail()}, {}, {}};
  }
  // Listed before the changes: writing the same entry and uninstaller again would change nothing.
  if (listed || !request.listing.afterInstall) return {};
  try {
    request.listing.afterInstall(terminals->provider, terminals->processor);
  } catch (const InstallError& error) {
    return {std::nullopt, messages::InstalledWithoutUninstallEntry(error.Message()), {}};
  }
  return {};
}

}  // namespace

InstallOutcome CheckAndInstall(const InstallRequest& request, const std::wstring& executableFolder,
                               RunNotes& journal) {
  ClosedTerminals closed;
  InstallOutcome outcome = CheckAndInstallClosing(request, executableFolder, journal, closed);
  outcome.startedAgain = closed.StartAgain(request.closing);
  if (!outcome.startedAgain.empty()) journal.Note(outcome.startedAgain);
  return outcome;
}

void InstallIntoTerminals(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                          const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                          const std::wstring& executableFolder, RunNotes& journal) {
  // Everything that can be known before a change: the queue folder's text, every package file,
  // every profile edit, and whether each file to replace can be replaced.
  const std::string queueFolder = QueueFolderProfileText(processor);
  const std::vector<CopyStep> table = CopyTable(executableFolder, provider, processor);
  const PackageCopies copies(table, provider, processor, journal);
  ProfileEdits edits;
  edits.RemoveExperts(provider, {kProviderExpertName, kProcessorExpertName});
  edits.RemoveExperts(processor, {kProcessorExpertName, kProviderExpertName});
  if (providerChart) {
    edits.AddProviderExpert(provider, provider.ChartProfilePath(providerChart->profileFileName), queueFolder);
  }
  if (processorChart) {
    edits.AddProcessorExpert(processor, processor.ChartProfilePath(processorChart->profileFileName), queueFolder);
  }
  copies.CheckReplaceable();
  edits.CheckReplaceable();

  RemoveLeftoverTemporaries(provider, journal);
  RemoveLeftoverTemporaries(processor, journal);
  RunBackup backup(journal);
  RunChanges changes(backup, journal);
  try {
    backup.Prepare(provider);
    backup.Prepare(processor);
    copies.Make(changes);
    edits.Write(changes, journal);
  } catch (const InstallError& error) {
    throw NamingTerminal(error, provider, processor).FollowedBy(changes.PutBack(messages::TerminalsAsTheyWere()));
  }
  backup.Finish();
}

std::wstring RunningExecutableFolder() { return ExecutableFolder(win32::RunningExecutablePath()); }

}  // namespace installer
