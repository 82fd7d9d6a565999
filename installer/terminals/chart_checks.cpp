#include "chart_checks.h"

#include "core/chart_expert.h"
#include "core/messages.h"
#include "files/install_error.h"
#include "files/profile_file.h"
#include "win32/wide_text.h"

namespace installer {

void CheckChosenChart(Side side, const Terminal& terminal, bool wanted, const std::optional<ChartChoice>& chart) {
  if (!wanted) return;
  const FocusField chartList = ChartField(side);
  if (!chart) throw RunRefused({chartList, messages::NoChartToInstallTo(terminal.chosenFolder)});
  const Lines lines = ReadProfile(terminal.ChartProfilePath(chart->profileFileName));
  // The terminal keeps one expert per chart and writes the chart back with only one of them.
  if (const std::optional<std::string> other = OtherExpertName(lines)) {
    throw RunRefused({chartList, messages::ChartRunsAnotherExpert(chart->entry, win32::WideFromAnsi(*other))});
  }
  if (!CanTakeBlock(lines)) throw RunRefused({chartList, messages::ChartHasNoEnd(chart->entry)});
}

}  // namespace installer
