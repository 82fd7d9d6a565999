#pragma once
// The wizard window: welcome, options, done.

#include <optional>
#include <string>

#include "SelectDirFrmUnit.h"
#include "button.h"
#include "core/done_page_wordings.h"
#include "core/refusal.h"
#include "core/terminal_layout.h"
#include "drop_down_list.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "run/installation.h"

class TMainForm : public toolkit::Form {
 public:
  TMainForm();

 private:
  void NextBtn1Click();
  void NextBtn2Click();
  void CloseBtnClick();
  void PickPatchBtn1Click();
  void PickPathBtn2Click();
  void InstallEASrcClick();
  void InstallEADestClick();

  // Focuses the refusal's field and shows its message.
  void ShowRefusal(const installer::Refusal& refusal);
  void PickRoot(toolkit::Edit& rootField, toolkit::DropDownList& chartList);
  static void FillChartList(toolkit::DropDownList& chartList, const installer::Terminal& terminal);
  // Every check of "Next", then the run, on what the page shows.
  installer::InstallOutcome RunInstallation();
  // On the done page: after a run that started terminals again, watches for their experts until
  // "Close"; then says per terminal what is left.
  void ShowWhatIsLeft(bool startedAgain);
  // The done page's texts under each other at their heights, so that none hides another, in the
  // fullest wording that leaves "Close" free.
  void StackDonePage();

  toolkit::Button& NextBtn1;
  toolkit::Button& NextBtn2;
  toolkit::Edit& ProviderPath;
  toolkit::Button& PickPatchBtn1;
  toolkit::CheckBox& InstallEASrc;
  toolkit::DropDownList& ChartList1;  // each entry's value is its chart's profile file name
  toolkit::Edit& ProcessorPath;
  toolkit::Button& PickPathBtn2;
  toolkit::CheckBox& InstallEADest;
  toolkit::DropDownList& ChartList2;
  toolkit::Button& CloseBtn;
  toolkit::Label& WarningLabel;
  toolkit::Label& WaitLabel;
  toolkit::Button& StopWaitBtn;
  toolkit::Label& StartedLabel;
  toolkit::Label& KeptLabel;
  toolkit::Label& WhatIsLeftLabel;
  toolkit::Label& Label2;
  installer::DonePageFacts donePage_;
  // Built after this form's window, which owns its window.
  TSelectDirFrm SelectDirFrm;
};
