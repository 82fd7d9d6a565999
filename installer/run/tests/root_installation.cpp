/*
 * Turns typed roots and chart file names into the terminals and choices the run takes, and makes
 * single chart edits outside a run. InstallationMessage wraps InstallIntoTerminals and returns a
 * failure as text. The three expert functions go through WriteEdits, which gathers the edits
 * before it writes any file.
 */
#include "root_installation.h"

#include "files/install_error.h"
#include "run/chart_edits.h"
#include "run/installation.h"
#include "run/run_backup.h"
#include "run/run_changes.h"
#include "terminals/terminal_resolution.h"

namespace installer {

namespace {

// A chart file name without the wish for a chart counts for nothing, and so does the wish without
// a name. The entry text stays empty: the file name alone carries the choice.
std::optional<ChartChoice> ChartOfFile(bool wanted, const std::optional<std::wstring>& file) {
  if (!wanted || !file) return std::nullopt;
  return ChartChoice{L"", *file};
}

}  // namespace

Terminal TerminalAt(const std::wstring& root) {
  if (std::optional<Terminal> terminal = ResolveTerminal(root)) return *terminal;
  return ClassicTerminal(root);
}

void InstallIntoTerminals(const InstallationInputs& inputs, const std::wstring& executableFolder) {
  RunJournal unrecorded;
  InstallIntoTerminals(TerminalAt(inputs.providerRoot),
                       ChartOfFile(inputs.providerChartWanted, inputs.providerChartFile),
                       TerminalAt(inputs.processorRoot),
                       ChartOfFile(inputs.processorChartWanted, inputs.processorChartFile), executableFolder,
                       unrecorded);
}

std::wstring InstallationMessage(const InstallationInputs& inputs, const std::wstring& executableFolder) {
  try {
    InstallIntoTerminals(inputs, executableFolder);
  } catch (const InstallError& error) {
    // Other exceptions pass through, so an unexpected one fails the test instead of reading as a
    // message.
    return error.Message();
  }
  return L"";
}

namespace {

// A plan of edits written at once, as a run writes it.
template <typename Plan>
void WriteEdits(const Terminal& terminal, const Plan& plan) {
  RunJournal unrecorded;
  RunBackup backup(unrecorded);
  RunChanges changes(backup, unrecorded);
  ProfileEdits edits;
  // The edits are gathered in full before AddTo turns them into planned changes of whole files.
  plan(edits);
  RunPlan written{{terminal}, {}, {}};
  edits.AddTo(written);
  for (const PlannedChange& change : written.changes) changes.Write(terminal, change.path, change.bytes);
}

}  // namespace

void RemoveExpertFromCharts(const Terminal& terminal, const std::string& expertName) {
  WriteEdits(terminal, [&](ProfileEdits& edits) { edits.RemoveExperts(terminal, {expertName}); });
}

void AddProviderExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder) {
  WriteEdits(terminal, [&](ProfileEdits& edits) { edits.AddProviderExpert(terminal, chartProfilePath, queueFolder); });
}

void AddProcessorExpert(const Terminal& terminal, const std::wstring& chartProfilePath, const std::string& queueFolder) {
  WriteEdits(terminal, [&](ProfileEdits& edits) { edits.AddProcessorExpert(terminal, chartProfilePath, queueFolder); });
}

}  // namespace installer
