#pragma once
// The installation run behind "Next" on the options page, callable without a window: the wizard
// and the command line fill the same request and get the same outcome.

#include <functional>
#include <vector>
#include <optional>
#include <string>

#include "core/chart_entry.h"
#include "core/kept_inputs.h"
#include "core/refusal.h"
#include "core/started_again.h"
#include "core/terminal_layout.h"
#include "run_notes.h"
#include "run_plan.h"
#include "terminals/terminal_closing.h"

namespace installer {

// Which chart a side's expert goes to, as the front end chose it: the run looks it up.
struct ChartRequest {
  enum class Kind { None, First, Named, Listed };
  Kind kind = Kind::None;
  std::wstring name;                  // Named: as given, ".chr" perhaps left out
  std::optional<ChartChoice> listed;  // Listed: the entry chosen in a list; nothing when it was empty

  static ChartRequest NoChart() { return {}; }
  // The first chart the wizard would list; with none, refused as a box checked over an empty list.
  static ChartRequest FirstChart() { return {Kind::First, {}, {}}; }
  static ChartRequest NamedChart(std::wstring name) { return {Kind::Named, std::move(name), {}}; }
  static ChartRequest ListedChart(std::optional<ChartChoice> chart) { return {Kind::Listed, {}, std::move(chart)}; }
};

struct SideRequest {
  std::wstring folder;  // as chosen: what the root field shows
  ChartRequest chart;
};

// Where the front end keeps the installed terminals for their uninstallation.
struct InstallListing {
  using Call = std::function<void(const Terminal& provider, const Terminal& processor)>;
  // After the checks, before the first change, so that a run killed part-way is still found by
  // the uninstallation. Its InstallError is only noted: afterInstall tells it again.
  Call beforeChanges;
  // When the run does not complete after beforeChanges: takes back what is no longer true.
  Call notInstalled;
  // Once both terminals are installed, when beforeChanges did not list them (it failed, or there
  // is none); may throw InstallError, which then only warns: the terminals stay installed.
  Call afterInstall;
};

struct InstallRequest {
  SideRequest provider;
  SideRequest processor;
  InstallListing listing;
  TerminalClosing closing;  // without it, a running terminal is refused
  InputsChoice inputs = InputsChoice::Keep;  // the trader's inputs of the old blocks, or the presets
};

// An installation as it would go, changing nothing: the plan of its changes and the terminals
// it would close first, or its refusal.
struct InstallationPreview {
  std::optional<Refusal> refusal;
  RunPlan plan;  // terminals: provider, processor
  std::vector<std::wstring> terminalsToClose;
};

struct InstallOutcome {
  std::optional<Refusal> refusal;  // refused, or failed part-way: not installed
  std::wstring warning;            // installed, but with this missing
  std::vector<TerminalStartedAgain> startedAgain;  // the terminals closed for the run, after it
  std::vector<std::wstring> inputsKept;  // installed: each trader's value kept (messages::InputKept)
};

// What a plan's new blocks keep of the trader's inputs, one messages::InputKept line each.
std::vector<std::wstring> InputsKeptLines(const RunPlan& plan);

// The checks in their order (TerminalsToInstall, then each wanted chart able to take the block,
// provider first, then the queue folder fit for profiles), then the run. Each terminal is
// resolved once. A terminal found running is closed when `closing` agrees, and every check runs
// again; whatever the outcome, each terminal closed is started again afterwards.
InstallOutcome CheckAndInstall(const InstallRequest& request, const std::wstring& executableFolder,
                               RunNotes& journal);

// The same checks and plan, changing nothing: no file, no entry, no terminal closed (one that
// runs is counted to close when `closing.agree` agrees). The listing is not called.
InstallationPreview PreviewInstallation(const InstallRequest& request, const std::wstring& executableFolder);

// The plan of an installation into resolved terminals: reads every package file, each record and
// the profiles, and decides each change (PackageCopies, ProfileEdits); changes nothing. Throws
// InstallError (the queue folder unfit for profiles, a package file that cannot be read).
RunPlan PlanInstallation(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                         const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                         const std::wstring& executableFolder, RunNotes& journal,
                         InputsChoice inputs = InputsChoice::Keep);

// The run itself on resolved terminals: PlanInstallation, CheckPlan, ApplyPlan. Copies the package
// files and records them, removes old expert blocks from every profile of both terminals and
// appends the new blocks to the charts given. Every file it changes is saved to the run's backup
// first (RunBackup). Stops at the first failure with an InstallError.
void InstallIntoTerminals(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                          const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                          const std::wstring& executableFolder, RunNotes& journal);

// The running executable's folder: the package's Files folder is below it.
std::wstring RunningExecutableFolder();

}  // namespace installer
