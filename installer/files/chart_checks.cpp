#include "chart_checks.h"

#include "core/chart_expert.h"
#include "profile_file.h"
#include "win32/wide_text.h"

namespace installer {

std::optional<RootProblem> CheckChosenChart(RootField chartList, const Terminal& terminal, bool wanted,
                                            const std::optional<ChartChoice>& chart) {
  if (!wanted) return std::nullopt;
  // The check box's own spelling.
  if (!chart) return RootProblem{chartList, L"No chart to install the expert advicer to in \"" + terminal.chosenFolder + L"\""};
  const Lines lines = ReadProfile(terminal.ChartProfilePath(chart->profileFileName));
  // The terminal keeps one expert per chart and writes the chart back with only one of them.
  if (const std::optional<std::string> other = OtherExpertName(lines)) {
    return RootProblem{chartList, L"Choose another chart: \"" + chart->entry + L"\" runs the expert \"" +
                                      win32::WideFromAnsi(*other) + L"\""};
  }
  if (!CanTakeBlock(lines)) {
    return RootProblem{chartList, L"Choose another chart: \"" + chart->entry + L"\" has no end of chart"};
  }
  return std::nullopt;
}

}  // namespace installer
