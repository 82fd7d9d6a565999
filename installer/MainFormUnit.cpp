/*
 * Lays out the wizard's three pages and carries the user's choices from them into an installation
 * and back as a result. A folder picked for a side reaches its root field only once it is accepted
 * as a terminal, and that terminal's charts then fill the list beside it. "Next" on the options
 * page gathers both sides into one request and runs it inside the click. A refusal leaves that
 * page as filled in; any other outcome is kept in donePage_ and leads to the done page. There the
 * texts are laid out again from donePage_ whenever it changes, because the run's result, the
 * waiting and what is left become known one after another.
 */
#include "MainFormUnit.h"

#include "application.h"
#include "core/messages.h"
#include "files/install_error.h"
#include "group_box.h"
#include "page_control.h"
#include "programs_entry/registration.h"
#include "resources/control_ids.h"
#include "run/installation.h"
#include "command_line/experts_seen.h"
#include "core/done_page_wordings.h"
#include "single_run.h"
#include "speed_button.h"
#include "terminals/chart_listing.h"
#include "terminals/chosen_terminals.h"
#include "tessaline_version.h"
#include "win32/wide_text.h"

namespace {

using namespace toolkit;
namespace id = MainFormIds;

constexpr FontSpec kArial19{L"Arial", 19};
constexpr FontSpec kArial16{L"Arial", 16};
constexpr FontSpec kArial19Blue{L"Arial", 19, RGB(0, 0, 255)};

// The done page's texts stand under each other from here, as high as they are, above "Close".
constexpr int kDonePageTop = 10;
// Also kept free between the lowest text and "Close", see StackDonePage.
constexpr int kDonePageGap = 4;

// Within a parent, rows are in keyboard order: "Next" comes first on the options page.
const FormDescription kMainForm{
    L"Installer", 404, 274, {L"MS Sans Serif", 11}, Position::DesktopCenter, {
    //  id                name             kind               parent        left top  width height text / settings
    {id::PageCtrl,      "PageCtrl",      Kind::PageControl,  kOnForm,      0,   0,   404,  274, L"", kFillParent},
    {id::Page1,         "Page1",         Kind::Page,         id::PageCtrl, 0,   0,   404,  274, L"", kFillParent | kActivePage},
    {id::Label3,        "Label3",        Kind::Label,        id::Page1,    10,  10,  376,  66,
     L"Welcome to the \r\nMeta Trader Tessaline ver " TESSALINE_VERSION_WIDE L" \r\ninstallation wizard", 0, kArial19},
    {id::Label4,        "Label4",        Kind::Label,        id::Page1,    10,  85,  376,  66,
     L"This installer will copy software and \r\nconfigure your Meta Trader 4 terminals", 0, kArial16},
    {id::Label1,        "Label1",        Kind::Label,        id::Page1,    10,  150, 376,  66,
     L"Important! Before installation, please, \r\nclose all Meta Trader terminals.", 0, kArial19Blue},
    {id::NextBtn1,      "NextBtn1",      Kind::Button,       id::Page1,    319, 237, 75,   25, L"Next"},

    {id::Page2,         "Page2",         Kind::Page,         id::PageCtrl, 0,   0,   404,  274, L"", kFillParent},
    {id::NextBtn2,      "NextBtn2",      Kind::Button,       id::Page2,    319, 237, 75,   25, L"Next"},
    {id::box1,          "box1",          Kind::GroupBox,     id::Page2,    5,   5,   385,  105, L" Signal provider options "},
    {id::ProviderPath,  "ProviderPath",  Kind::LabelledEdit, id::box1,     10,  35,  340,  21, L"", kReadOnly, {},
     L"Meta Trader 4 root folder:"},
    {id::PickPatchBtn1, "PickPatchBtn1", Kind::SpeedButton,  id::box1,     349, 35,  23,   22, L"..."},
    {id::InstallEASrc,  "InstallEASrc",  Kind::CheckBox,     id::box1,     10,  70,  215,  17,
     L"Install expert advicer to the chart", kChecked},
    {id::ChartList1,    "ChartList1",    Kind::DropDownList, id::box1,     229, 68,  143,  21},
    {id::box2,          "box2",          Kind::GroupBox,     id::Page2,    5,   120, 385,  105, L" Signal processor options "},
    {id::ProcessorPath, "ProcessorPath", Kind::LabelledEdit, id::box2,     10,  35,  340,  21, L"", kReadOnly, {},
     L"Meta Trader 4 root folder:"},
    {id::PickPathBtn2,  "PickPathBtn2",  Kind::SpeedButton,  id::box2,     349, 35,  23,   22, L"..."},
    {id::InstallEADest, "InstallEADest", Kind::CheckBox,     id::box2,     10,  70,  215,  17,
     L"Install expert advicer to the chart", kChecked},
    {id::ChartList2,    "ChartList2",    Kind::DropDownList, id::box2,     229, 68,  143,  21},
    {id::WaitLabel,     "WaitLabel",     Kind::Label,        id::Page2,    10,  232, 300,  36, L""},
    {id::StopWaitBtn,   "StopWaitBtn",   Kind::Button,       id::Page2,    319, 237, 75,   25, L"Stop waiting"},

    {id::Page3,         "Page3",         Kind::Page,         id::PageCtrl, 0,   0,   404,  274, L"", kFillParent},
    {id::StartedLabel,  "StartedLabel",  Kind::Label,        id::Page3,    10,  10,  376,  42, L""},
    {id::Label2,        "Label2",        Kind::Label,        id::Page3,    10,  55,  376,  91,
     L"Congratulations!\r\nInstallation is completed.", 0, kArial19},
    {id::CloseBtn,      "CloseBtn",      Kind::Button,       id::Page3,    319, 237, 75,   25, L"Close"},
    {id::KeptLabel,     "KeptLabel",     Kind::Label,        id::Page3,    10,  150, 376,  30,   L""},
    {id::WarningLabel,  "WarningLabel",  Kind::Label,        id::Page3,    10,  182, 376,  50, L""},
    {id::WhatIsLeftLabel, "WhatIsLeftLabel", Kind::Label,    id::Page3,    10,  182, 376,  52, L""},
}};

}  // namespace

// The base class takes kMainForm first, so the controls exist by the time Find looks them up. A
// control needs a reference here only when code touches it: box1 and Label3, for example, stand in
// the table alone.
TMainForm::TMainForm()
    : Form(kMainForm, nullptr),
      NextBtn1(Find<Button>(id::NextBtn1)),
      NextBtn2(Find<Button>(id::NextBtn2)),
      ProviderPath(Find<Edit>(id::ProviderPath)),
      PickPatchBtn1(Find<Button>(id::PickPatchBtn1)),
      InstallEASrc(Find<CheckBox>(id::InstallEASrc)),
      ChartList1(Find<DropDownList>(id::ChartList1)),
      ProcessorPath(Find<Edit>(id::ProcessorPath)),
      PickPathBtn2(Find<Button>(id::PickPathBtn2)),
      InstallEADest(Find<CheckBox>(id::InstallEADest)),
      ChartList2(Find<DropDownList>(id::ChartList2)),
      CloseBtn(Find<Button>(id::CloseBtn)),
      WarningLabel(Find<Label>(id::WarningLabel)),
      WaitLabel(Find<Label>(id::WaitLabel)),
      StopWaitBtn(Find<Button>(id::StopWaitBtn)),
      StartedLabel(Find<Label>(id::StartedLabel)),
      KeptLabel(Find<Label>(id::KeptLabel)),
      WhatIsLeftLabel(Find<Label>(id::WhatIsLeftLabel)),
      Label2(Find<Label>(id::Label2)),
      SelectDirFrm(*this) {
  // Each handler holds this, so the form must stay where it was built for as long as clicks can
  // arrive. RunWizard keeps it as a local throughout Application::Run.
  NextBtn1.OnClick = [this] { NextBtn1Click(); };
  NextBtn2.OnClick = [this] { NextBtn2Click(); };
  PickPatchBtn1.OnClick = [this] { PickPatchBtn1Click(); };
  InstallEASrc.OnClick = [this] { InstallEASrcClick(); };
  PickPathBtn2.OnClick = [this] { PickPathBtn2Click(); };
  InstallEADest.OnClick = [this] { InstallEADestClick(); };
  CloseBtn.OnClick = [this] { CloseBtnClick(); };
  // "Stop waiting" has the same place and size as "Next" on the options page (319, 237, 75 by 25),
  // so only one of them may show at a time. The watch in RunInstallation swaps them.
  StopWaitBtn.SetVisible(false);
}

void TMainForm::NextBtn1Click() { ShowPage(id::Page2); }

// The whole installation happens within this click, including its questions and waits.
void TMainForm::NextBtn2Click() {
  installer::InstallOutcome outcome = RunInstallation();
  if (outcome.refusal) {
    // A refused run may already have closed terminals and started them again, so the message gains
    // a second line that says so.
    if (!outcome.startedAgain.empty()) outcome.refusal->message += L"\r\n" + installer::StartedAgainText(outcome.startedAgain);
    ShowRefusal(*outcome.refusal);
    return;
  }
  // Replaces all the facts at once, so nothing of an earlier try can show. What is waited for and
  // what is left are not known yet.
  donePage_ = {outcome.startedAgain, outcome.inputsKept, {}, {}, outcome.warning};
  // The page is stacked and shown before the watch begins, since the watch can last a while and
  // the user should read the result meanwhile.
  StackDonePage();
  ShowPage(id::Page3);
  ShowWhatIsLeft(!outcome.startedAgain.empty());
}

// The callbacks refer to locals of this method, which is sound because WatchTerminalsLeft is done
// with them before the method returns.
void TMainForm::ShowWhatIsLeft(bool startedAgain) {
  installer::ExpertWatch watch;
  // In milliseconds. With nothing started again the limit is 0: there is nothing to wait for, but
  // what is left is still asked and shown.
  watch.limit = startedAgain ? installer::ExpertWatchLimit() : 0;
  watch.begins = [this, &watch] {
    // The message takes whole seconds: a limit of 60000 is announced as 60, and 1500 would be
    // announced as 1.
    donePage_.waiting = installer::messages::WaitingForExperts(watch.limit / 1000);
    StackDonePage();
  };
  bool left = false;
  watch.pause = [this, &left](DWORD milliseconds) {
    // Pause takes CloseBtn as the button that ends the waiting early. Its false is remembered in
    // left, and the callback's own false passes the news on to the watch.
    left = !Application::Pause(milliseconds, CloseBtn);
    return !left;
  };
  const std::vector<installer::TerminalLeft> terminals = installer::WatchTerminalsLeft(
      {{installer::Side::Provider, ProviderPath.Text()}, {installer::Side::Processor, ProcessorPath.Text()}}, watch);
  // When the user has left, the outcomes go unshown and the form closes instead.
  if (left) return Close();
  // The waiting text goes before the outcomes come in, so the page does not speak of a wait that
  // is over.
  donePage_.waiting.clear();
  donePage_.terminalsLeft = terminals;
  StackDonePage();
}

// Tries one wording after another in the labels themselves, because a text's height is known only
// once it is set. The first that fits stays; if none does, the last one tried remains.
void TMainForm::StackDonePage() {
  // As laid out, "Close" starts at 237, so with the gap of 4 the texts may reach down to 233.
  const int bottom = CloseBtn.Row().top - kDonePageGap;
  for (const installer::DonePageTexts& texts : installer::DonePageWordings(donePage_)) {
    StartedLabel.SetText(texts.startedAgain);
    KeptLabel.SetText(texts.kept);
    WhatIsLeftLabel.SetText(texts.whatIsLeft);
    WarningLabel.SetText(texts.warning);
    // The order here is the order on the page. Label2 keeps its text but is stacked too, as its
    // place depends on how high StartedLabel has become above it.
    if (toolkit::StackUnderEachOther({&StartedLabel, &Label2, &KeptLabel, &WhatIsLeftLabel, &WarningLabel},
                                     kDonePageTop, kDonePageGap) <= bottom) {
      return;
    }
  }
}

// The focus moves before the message opens, so the field to correct is already chosen when the
// user has read the text. FocusField::None leaves the focus alone, as when another installation
// holds the lock.
void TMainForm::ShowRefusal(const installer::Refusal& refusal) {
  using installer::FocusField;
  switch (refusal.focus) {
    case FocusField::Provider: ProviderPath.SetFocus(); break;
    case FocusField::Processor: ProcessorPath.SetFocus(); break;
    case FocusField::ProviderCharts: ChartList1.SetFocus(); break;
    case FocusField::ProcessorCharts: ChartList2.SetFocus(); break;
    case FocusField::None: break;
  }
  Application::ShowMessage(refusal.message);
}

void TMainForm::CloseBtnClick() { Close(); }

void TMainForm::PickPatchBtn1Click() { PickRoot(ProviderPath, ChartList1); }

void TMainForm::PickPathBtn2Click() { PickRoot(ProcessorPath, ChartList2); }

// Only the list's availability follows the box. Whether a chart is wanted is read from the box
// itself, in SideOf.
void TMainForm::InstallEASrcClick() { ChartList1.SetEnabled(InstallEASrc.Checked()); }

void TMainForm::InstallEADestClick() { ChartList2.SetEnabled(InstallEADest.Checked()); }

// Cancelling the dialog or picking a folder that is refused leaves the earlier folder and its
// charts as they were.
void TMainForm::PickRoot(toolkit::Edit& rootField, toolkit::DropDownList& chartList) {
  if (SelectDirFrm.ShowModal() != ModalResult::Ok) return;
  const std::wstring dir = SelectDirFrm.Directory();
  std::optional<installer::Terminal> terminal;
  try {
    terminal = installer::PickedTerminal(dir);
  } catch (const installer::RunRefused& refused) {
    Application::ShowMessage(refused.Message());
    return;
  }
  // Reached only with an accepted terminal, so the field and the list change together and keep
  // describing the same one.
  rootField.SetText(dir);
  FillChartList(chartList, *terminal);
  // An empty list has no entry 0 to choose.
  if (chartList.Count() > 0) chartList.SetItemIndex(0);
}

// The old entries go first, or charts of the terminal picked before would mix with the new ones.
// The user sees the entry; SideOf later takes the profile file name back as its value.
void TMainForm::FillChartList(toolkit::DropDownList& chartList, const installer::Terminal& terminal) {
  chartList.Clear();
  installer::ListCharts(terminal, [&chartList](const installer::ChartChoice& choice) {
    chartList.Add(choice.entry, choice.profileFileName);
  });
}

namespace {

// One side of the page as the run takes it: the root field, the check box and the chosen chart.
installer::SideRequest SideOf(const Edit& rootField, const CheckBox& chartWanted, const DropDownList& chartList) {
  // Stays empty when no entry is selected. With the box ticked, the run then gets ListedChart
  // without a chart, which differs from NoChart, where the user wants none.
  std::optional<installer::ChartChoice> chart;
  if (const std::optional<std::wstring> file = chartList.SelectedValue()) {
    chart = installer::ChartChoice{chartList.SelectedText(), *file};
  }
  return installer::SideRequest{rootField.Text(), chartWanted.Checked() ? installer::ChartRequest::ListedChart(chart)
                                                                        : installer::ChartRequest::NoChart()};
}

}  // namespace

// The lock is a local, so it covers the checks, the questions and the waits, but not the watch on
// the done page, which starts after this returns.
installer::InstallOutcome TMainForm::RunInstallation() {
  // Refused at "Next" rather than at start: the window stays as filled in, for another try.
  const installer::SingleRun run;
  if (!run.Held()) {
    return {installer::Refusal{installer::FocusField::None, installer::messages::AnotherInstallationRuns()}, {}, {}, {}};
  }
  // The run needs a journal to write to. The wizard keeps no log, so these notes end with this
  // method.
  installer::RunNotes unrecorded;
  installer::InstallRequest request{SideOf(ProviderPath, InstallEASrc, ChartList1),
                                    SideOf(ProcessorPath, InstallEADest, ChartList2), installer::UninstallEntryListing(), {}};
  request.closing.agree = [](const std::wstring& folder) {
    return Application::AskYesNo(installer::messages::CloseTerminalToInstall(folder));
  };
  // Waits for a limited time and tells the run whether the terminal ended. The label is emptied
  // either way.
  request.closing.wait = [this](HANDLE process, DWORD milliseconds, const std::wstring& folder) {
    WaitLabel.SetText(installer::messages::WaitingForTerminal(folder));
    const bool ended = Application::WaitFor(process, milliseconds);
    WaitLabel.SetText(L"");
    return ended;
  };
  // A terminal that did not close in time may still be asking "Save changes?": it is started
  // again when it ends, unless the user stops waiting.
  request.closing.watch = [this](HANDLE process, const std::wstring& folder) {
    WaitLabel.SetText(installer::messages::WaitingToStartAgain(folder));
    // "Next" must be gone while the page still answers clicks for "Stop waiting", or a second
    // installation could be started from inside this one.
    NextBtn2.SetVisible(false);
    StopWaitBtn.SetVisible(true);
    const bool ended = Application::WaitFor(process, StopWaitBtn);
    StopWaitBtn.SetVisible(false);
    NextBtn2.SetVisible(true);
    // Comes after "Next" is visible again, as a hidden control should not be given the focus.
    // "Stop waiting", which may have had it, is hidden by now.
    NextBtn2.SetFocus();
    WaitLabel.SetText(L"");
    return ended;
  };
  return installer::CheckAndInstall(request, installer::RunningExecutableFolder(), unrecorded);
}
