// A form's members are found by id and kind when it is built, its windows hold any text as
// written, a drop-down list keeps each entry's value with its entry, and a button's handler
// decides how a modal form ends.

#include "form.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "button.h"
#include "drop_down_list.h"
#include "edit.h"
#include "group_box.h"
#include "label.h"
#include "speed_button.h"

namespace {

using namespace toolkit;

// Neither character set fits the ANSI code page 1252 that Wine gives the tests.
const std::wstring kNonAnsi = L"Загрузки 张伟";

enum : int { kButton = 1, kCheck, kList, kMissing, kGroup, kLabel, kEdit, kSpeed };

const FormDescription kSample{
    L"Sample 张伟", 300, 200, {L"MS Sans Serif", 11}, Position::DesktopCenter, {
    {kButton, "Button", Kind::Button,       kOnForm, 10, 10,  75,  25, L"Go"},
    {kCheck,  "Check",  Kind::CheckBox,     kOnForm, 10, 40,  100, 17, L"Wanted", kChecked},
    {kList,   "List",   Kind::DropDownList, kOnForm, 10, 65,  120, 21},
    {kGroup,  "Group",  Kind::GroupBox,     kOnForm, 140, 10, 150, 100, L"Группа"},
    {kLabel,  "Label",  Kind::Label,        kGroup,  10, 20,  130, 20, L"Метка 标签"},
    {kEdit,   "Edit",   Kind::LabelledEdit, kGroup,  10, 70,  100, 21, L"", kReadOnly, {}, L"Папка:"},
    {kSpeed,  "Speed",  Kind::SpeedButton,  kGroup,  115, 70, 23,  22, L"..."},
}};

// What another program reads: the window's text through the wide message.
std::wstring WindowTextByMessage(HWND window) {
  wchar_t text[256] = {};
  const LRESULT length = SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return std::wstring(text, static_cast<std::size_t>(length));
}

TEST(FormControls, FoundByIdAsTheirKindAndRefusedAsAnother) {
  const Form form(kSample, nullptr);
  EXPECT_TRUE(form.Find<CheckBox>(kCheck).Checked());
  EXPECT_EQ(form.Find<Button>(kButton).Text(), L"Go");
  EXPECT_EQ(form.Find<Control>(kList).Handle(), GetDlgItem(form.Handle(), kList));
  EXPECT_NO_THROW(form.Find<Button>(kSpeed));  // a speed button is a button
  EXPECT_THROW(form.Find<SpeedButton>(kButton), std::logic_error);
  EXPECT_THROW(form.Find<CheckBox>(kButton), std::logic_error);
  EXPECT_THROW(form.Find<DropDownList>(kCheck), std::logic_error);
  EXPECT_THROW(form.Find<Control>(kMissing), std::logic_error);
}

TEST(FormControls, TextsOutsideTheAnsiCodePageShowAsWritten) {
  const Form form(kSample, nullptr);
  EXPECT_EQ(WindowTextByMessage(form.Handle()), L"Sample 张伟");
  EXPECT_EQ(WindowTextByMessage(form.Find<Label>(kLabel).Handle()), L"Метка 标签");
  for (const int id : {kButton, kCheck, kGroup, kLabel, kEdit, kSpeed}) {
    Control& control = form.Find<Control>(id);
    control.SetText(kNonAnsi);
    EXPECT_EQ(WindowTextByMessage(control.Handle()), kNonAnsi) << control.Row().name;
    EXPECT_EQ(control.Text(), kNonAnsi) << control.Row().name;
  }
}

TEST(FormControls, DropDownListValuesAndTextsFollowTheirEntries) {
  const Form form(kSample, nullptr);
  DropDownList& list = form.Find<DropDownList>(kList);
  EXPECT_EQ(list.SelectedValue(), std::nullopt);
  EXPECT_EQ(list.SelectedText(), L"");
  list.Add(L"EURUSD (chart01)", L"chart01.chr");
  list.Add(kNonAnsi + L" (график)", L"график.chr");
  list.Add(L"GBPUSD (chart02)", L"chart02.chr");
  list.SetItemIndex(2);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::wstring>(L"chart02.chr"));
  EXPECT_EQ(list.SelectedText(), L"GBPUSD (chart02)");
  list.SetItemIndex(1);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::wstring>(L"график.chr"));
  EXPECT_EQ(list.SelectedText(), kNonAnsi + L" (график)");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedValue(), std::nullopt);
  EXPECT_EQ(list.SelectedText(), L"");
  list.Add(L"USDJPY (chart03)", L"chart03.chr");
  list.SetItemIndex(0);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::wstring>(L"chart03.chr"));
}

// A click on a button whose handler may end the modal display, and the row's default.
struct ModalCase {
  const char* what;
  unsigned settings;
  ModalResult handlerEnds;  // None: the handler does not call EndModal
  ModalResult expected;     // None: the first click leaves the form open
};

class ModalEnd : public testing::TestWithParam<ModalCase> {};

TEST_P(ModalEnd, TheHandlersEndWinsOverTheRowsDefault) {
  const ModalCase& c = GetParam();
  const FormDescription description{
      L"Modal", 200, 100, {L"MS Sans Serif", 11}, Position::DesktopCenter, {
      {kButton, "Button", Kind::Button, kOnForm, 10, 10, 75, 25, L"OK", c.settings},
  }};
  Form form(description, nullptr);
  Button& button = form.Find<Button>(kButton);
  int clicks = 0;
  button.OnClick = [&] {
    ++clicks;
    if (c.handlerEnds != ModalResult::None) form.EndModal(c.handlerEnds);
  };
  // Two clicks wait in the queue, then the close box: what ends the loop shows in the clicks.
  const WPARAM click = MAKEWPARAM(kButton, BN_CLICKED);
  PostMessageW(form.Handle(), WM_COMMAND, click, reinterpret_cast<LPARAM>(button.Handle()));
  PostMessageW(form.Handle(), WM_COMMAND, click, reinterpret_cast<LPARAM>(button.Handle()));
  PostMessageW(form.Handle(), WM_CLOSE, 0, 0);

  const ModalResult result = form.ShowModal();

  if (c.expected == ModalResult::None) {
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(result, ModalResult::Cancel);  // from the close box
  } else {
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(result, c.expected);
  }
  for (MSG left; PeekMessageW(&left, form.Handle(), 0, 0, PM_REMOVE);) {
  }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ModalEnd,
    testing::Values(ModalCase{"OkByDefault", kModalOk, ModalResult::None, ModalResult::Ok},
                    ModalCase{"CancelByDefault", kModalCancel, ModalResult::None, ModalResult::Cancel},
                    ModalCase{"HandlerCancelsAnOkButton", kModalOk, ModalResult::Cancel, ModalResult::Cancel},
                    ModalCase{"HandlerEndsAPlainButton", 0, ModalResult::Ok, ModalResult::Ok},
                    ModalCase{"PlainButtonLeavesItOpen", 0, ModalResult::None, ModalResult::None}),
    [](const testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.what); });

}  // namespace
