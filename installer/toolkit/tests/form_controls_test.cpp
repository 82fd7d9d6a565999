// A form's members are found by id and kind when it is built, and a drop-down list keeps each
// entry's value with its entry.

#include "form.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "button.h"
#include "drop_down_list.h"

namespace {

using namespace toolkit;

constexpr int kButton = 1;
constexpr int kCheck = 2;
constexpr int kList = 3;
constexpr int kMissing = 4;

const FormDescription kSample{
    "Sample", 200, 100, {"MS Sans Serif", 11}, Position::DesktopCenter, {
    {kButton, "Button", Kind::Button,       kOnForm, 10, 10, 75,  25, "Go"},
    {kCheck,  "Check",  Kind::CheckBox,     kOnForm, 10, 40, 100, 17, "Wanted", kChecked},
    {kList,   "List",   Kind::DropDownList, kOnForm, 10, 65, 120, 21},
}};

TEST(FormControls, FoundByIdAsTheirKindAndRefusedAsAnother) {
  const Form form(kSample, nullptr);
  EXPECT_TRUE(form.Find<CheckBox>(kCheck).Checked());
  EXPECT_EQ(form.Find<Button>(kButton).Text(), "Go");
  EXPECT_EQ(form.Find<Control>(kList).Handle(), GetDlgItem(form.Handle(), kList));
  EXPECT_THROW(form.Find<CheckBox>(kButton), std::logic_error);
  EXPECT_THROW(form.Find<DropDownList>(kCheck), std::logic_error);
  EXPECT_THROW(form.Find<Control>(kMissing), std::logic_error);
}

TEST(FormControls, DropDownListValuesFollowTheirEntries) {
  const Form form(kSample, nullptr);
  DropDownList& list = form.Find<DropDownList>(kList);
  EXPECT_EQ(list.SelectedValue(), std::nullopt);
  list.Add("EURUSD (chart01)", "chart01.chr");
  list.Add("GBPUSD (chart02)", "chart02.chr");
  list.SetItemIndex(1);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::string>("chart02.chr"));
  list.SetItemIndex(0);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::string>("chart01.chr"));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.SelectedValue(), std::nullopt);
  list.Add("USDJPY (chart03)", "chart03.chr");
  list.SetItemIndex(0);
  EXPECT_EQ(list.SelectedValue(), std::optional<std::string>("chart03.chr"));
}

}  // namespace
