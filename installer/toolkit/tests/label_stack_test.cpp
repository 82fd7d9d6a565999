// Labels stacked under each other take the height of their wrapped text, and no room when empty.

#include <gtest/gtest.h>

#include <string>

#include "font.h"
#include "form.h"
#include "label.h"

namespace {

using namespace toolkit;

enum : int { kFirst = 1, kEmpty, kLast };

// The tops and heights differ from the expected result, the first label even starting below the
// others, so the stacking has to set both. Each left edge and width is distinct, to show that
// these stay.
const FormDescription kLabels{
    L"Labels", 300, 300, {L"MS Sans Serif", 11}, Position::DesktopCenter, {
    {kFirst, "First", Kind::Label, kOnForm, 10, 200, 120, 20, L""},
    {kEmpty, "Empty", Kind::Label, kOnForm, 20, 10,  200, 40, L""},
    {kLast,  "Last",  Kind::Label, kOnForm, 30, 10,  150, 20, L""},
}};

RECT BoxInParent(const Label& label) {
  RECT box;
  GetWindowRect(label.Handle(), &box);
  // Maps the box from screen to parent coordinates; a RECT is laid out as two points, hence the
  // count of 2.
  MapWindowPoints(nullptr, GetParent(label.Handle()), reinterpret_cast<POINT*>(&box), 2);
  return box;
}

TEST(LabelStack, EachTakesItsTextsHeightInItsOwnColumnAndAnEmptyOneNone) {
  const Form form(kLabels, nullptr);
  Label& first = form.Find<Label>(kFirst);
  Label& empty = form.Find<Label>(kEmpty);
  Label& last = form.Find<Label>(kLast);
  first.SetText(L"Words enough to wrap over several lines of a narrow label\r\nand a line of its own");
  last.SetText(L"One line");
  const win32::GdiObject font = MakeFont(L"MS Sans Serif", 11);
  const int line = LineHeight(FontOf(font));

  const int bottom = StackUnderEachOther({&first, &empty, &last}, 7, 3);

  const RECT firstBox = BoxInParent(first);
  EXPECT_EQ(firstBox.left, 10);
  EXPECT_EQ(firstBox.right - firstBox.left, 120);
  EXPECT_EQ(firstBox.top, 7);
  EXPECT_EQ(firstBox.bottom - firstBox.top, first.TextHeight());
  EXPECT_GE(first.TextHeight(), 4 * line);
  EXPECT_EQ((firstBox.bottom - firstBox.top) % line, 0);
  EXPECT_EQ(empty.TextHeight(), 0);
  EXPECT_EQ(BoxInParent(empty).bottom - BoxInParent(empty).top, 0);
  const RECT lastBox = BoxInParent(last);
  EXPECT_EQ(lastBox.top, firstBox.bottom + 3);
  EXPECT_EQ(lastBox.bottom - lastBox.top, line);
  EXPECT_EQ(lastBox.left, 30);
  EXPECT_EQ(lastBox.right - lastBox.left, 150);
  EXPECT_EQ(bottom, lastBox.bottom);

  // Texts gone, the stack takes no room at all.
  first.SetText(L"");
  last.SetText(L"");
  EXPECT_EQ(StackUnderEachOther({&first, &empty, &last}, 7, 3), 7);
}

}  // namespace
