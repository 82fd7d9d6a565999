#pragma once
// The wizard window: welcome, options, done.

#include <optional>
#include <string>
#include <vector>

#include "core/chart_entry.h"
#include "core/terminal_layout.h"
#include "core/root_check.h"
#include "form.h"

class TSelectDirFrm;

class TMainForm : public toolkit::Form {
 public:
  TMainForm();

  // The folder dialog both "..." buttons show; it outlives this form's use of it.
  void UseFolderDialog(TSelectDirFrm& dialog) { SelectDirFrm = &dialog; }

 private:
  // A chart list and the profile file behind each of its entries, index for index.
  struct ChartList {
    toolkit::Control& box;
    std::vector<installer::ChartChoice> choices;
  };

  void NextBtn1Click();
  void NextBtn2Click();
  void CloseBtnClick();
  void PickPatchBtn1Click();
  void PickPathBtn2Click();
  void InstallEASrcClick();
  void InstallEADestClick();

  // Focuses the problem's field and shows its message; false when there is no problem.
  bool ShowProblem(const std::optional<installer::RootProblem>& problem);
  void PickRoot(toolkit::Control& rootField, ChartList& chartList);
  void FillChartList(ChartList& chartList, const installer::Terminal& terminal);
  void RunInstallation();
  static std::optional<std::string> ChosenChart(const toolkit::Control& wanted, const ChartList& chartList);

  TSelectDirFrm* SelectDirFrm = nullptr;
  toolkit::Control& ProviderPath;
  toolkit::Control& ProcessorPath;
  toolkit::Control& InstallEASrc;
  toolkit::Control& InstallEADest;
  ChartList ChartList1;
  ChartList ChartList2;
};
