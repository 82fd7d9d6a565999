/*
 * Runs an installation into a provider and a processor terminal. CheckAndInstall turns the
 * requested folders into terminals, puts them through a chain of checks that each may end the run
 * with a RootProblem, and then hands over to InstallIntoTerminals, which makes the changes. One
 * RunBackup and one journal are shared by the copy and chart steps.
 */
#include "installation.h"

#include <windows.h>

#include "chart_checks.h"
#include "chart_edits.h"
#include "core/copy_table.h"
#include "core/expert_block.h"
#include "install_error.h"
#include "package_copies.h"
#include "queue_folder_text.h"
#include "run_backup.h"
#include "running_programs.h"
#include "terminal_resolution.h"
#include "win32/long_path.h"

namespace installer {

namespace {

std::wstring Description(const wchar_t* side, const Terminal& terminal) {
  std::wstring line = std::wstring(side) + L" \"" + terminal.chosenFolder + L"\": ";
  if (terminal.layout == TerminalLayout::Classic) return line + L"classic terminal";
  line += L"terminal with data folder \"" + terminal.dataFolder + L"\"";
  // The installation folder is named only where it differs from the data folder.
  if (terminal.installationFolder != terminal.dataFolder) {
    line += L", installed in \"" + terminal.installationFolder + L"\"";
  }
  return line + L", profile \"" + terminal.ActiveProfileFolder() + L"\"";
}

ChartPick PickChart(const SideRequest& side, const Terminal& terminal) {
  return side.pickChart ? side.pickChart(terminal) : ChartPick{};
}

}  // namespace

std::optional<RootProblem> CheckAndInstall(const InstallRequest& request, const std::wstring& executableFolder,
                                           RunJournal& journal) {
  // Looks at the folders as requested, before TerminalAt resolves them.
  if (std::optional<RootProblem> problem = CheckRoots(request.provider.folder, request.processor.folder)) {
    return problem;
  }
  try {
    const Terminal provider = TerminalAt(request.provider.folder);
    const Terminal processor = TerminalAt(request.processor.folder);
    journal.Note(Description(L"Provider", provider));
    journal.Note(Description(L"Processor", processor));
    // Two spellings of one terminal, such as its installation folder and its own data folder.
    if (SameTerminalFolder(provider, processor)) return RootProblem{RootField::None, kSelectDifferentFolders};
    if (std::optional<RootProblem> problem =
            CheckTerminalsClosed(provider.installationFolder, processor.installationFolder, TerminalRunsIn)) {
      return problem;
    }
    // The charts are picked only after the two terminals proved distinct and passed the closed
    // check. The provider's pick is checked before the processor's is asked for, so a problem
    // there returns at once.
    const ChartPick providerChart = PickChart(request.provider, provider);
    if (std::optional<RootProblem> problem =
            CheckChosenChart(RootField::ProviderCharts, provider, providerChart.wanted, providerChart.chart)) {
      return problem;
    }
    const ChartPick processorChart = PickChart(request.processor, processor);
    if (std::optional<RootProblem> problem =
            CheckChosenChart(RootField::ProcessorCharts, processor, processorChart.wanted, processorChart.chart)) {
      return problem;
    }
    // A chart that is picked but not wanted is passed as nullopt: that terminal still gets its
    // files and loses old expert blocks, but no new block is added.
    InstallIntoTerminals(provider, providerChart.wanted ? providerChart.chart : std::nullopt, processor,
                         processorChart.wanted ? processorChart.chart : std::nullopt, executableFolder, journal);
    // Reached only when the installation threw nothing. It is still inside the try, so an
    // InstallError from the callback also comes back as a RootProblem.
    if (request.afterInstall) request.afterInstall(provider, processor);
  } catch (const InstallError& error) {
    return RootProblem{RootField::None, error.Message()};
  }
  return std::nullopt;
}

void InstallIntoTerminals(const Terminal& provider, const std::optional<ChartChoice>& providerChart,
                          const Terminal& processor, const std::optional<ChartChoice>& processorChart,
                          const std::wstring& executableFolder, RunJournal& journal) {
  const std::string queueFolder = QueueFolderProfileText(processor);  // refuses before anything changes

  RunBackup backup(journal);
  CopyPackageFiles(CopyTable(executableFolder, provider, processor), provider, processor, backup, journal);

  // Both expert names go out of both terminals, which covers terminals that swapped roles since an
  // earlier run. This must precede the additions below, or it would take the new blocks out again.
  RemoveExpertsFromCharts(provider, {kProviderExpertName, kProcessorExpertName}, backup, journal);
  RemoveExpertsFromCharts(processor, {kProcessorExpertName, kProviderExpertName}, backup, journal);

  if (providerChart) {
    AddProviderExpert(provider, provider.ChartProfilePath(providerChart->profileFileName), queueFolder, backup,
                      journal);
  }
  if (processorChart) {
    AddProcessorExpert(processor, processor.ChartProfilePath(processorChart->profileFileName), queueFolder, backup,
                       journal);
  }
}

std::wstring RunningExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // The returned length leaves out the terminating null when the name fits, and equals the
    // buffer size when it does not.
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::wstring();
    // A full buffer means the name was cut.
    if (length < path.size()) return win32::DisplayPath(path.substr(0, length));
    // A 300-character path fills the first buffer of 260, so the size becomes 520; the next call
    // returns 300 and the text is cut to that.
    path.resize(path.size() * 2);
  }
}

std::wstring RunningExecutableFolder() { return ExecutableFolder(RunningExecutablePath()); }

}  // namespace installer
