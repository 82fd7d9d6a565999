// Drives tests/windriver/tests/sample_window.cpp. Needs an X display under Wine (xvfb-run -a).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "window_driver.h"

namespace windriver {
namespace {

// Must match the enum in sample_window.cpp; the two programs share no header.
enum ControlId { kGreet = 101, kEdit, kCombo, kList, kCheck, kStatus, kExit };

// The sample must lie beside the test program: the name is cut after its last backslash, so
// "C:\t\test.exe" gives "C:\t\sample_window.exe".
std::wstring SampleExePath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring folder(path);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"sample_window.exe";
}

// Each test gets a freshly started sample, so text, selections and check state left by one test
// cannot affect another.
class SampleWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (RunningUnderWine()) {
      ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "windows need an X display: run under xvfb-run -a";
    }
    program_ = std::make_unique<LaunchedProgram>(SampleExePath());
    window_ = WaitForTopLevel(program_->ProcessId(), L"Driver sample");
    // A fatal failure in SetUp keeps the test body from running with a null window.
    ASSERT_NE(window_, nullptr) << "the sample window did not appear";
  }

  HWND Control(int id) const { return FindChildById(window_, id); }

  // Declared before program_, so the setting is in place before SetUp starts the sample and is
  // undone only after the sample has ended.
  UnmanagedWindowsUnderWine unmanaged_{"sample_window.exe"};  // closing boxes costs no wait
  std::unique_ptr<LaunchedProgram> program_;
  HWND window_ = nullptr;
};

TEST_F(SampleWindow, FindsControlsByIdTextAndClass) {
  const HWND greet = Control(kGreet);
  ASSERT_NE(greet, nullptr);
  EXPECT_EQ(ClassName(greet), L"Button");
  EXPECT_EQ(Text(greet), L"&Greet");
  EXPECT_EQ(FindChildByText(window_, L"Greet"), greet) << "mnemonic ampersands are ignored";
  // The class is registered as "Button"; the lower-case name shows that case does not matter in
  // the search.
  EXPECT_EQ(FindChildByClassAndText(window_, L"button", L"Exit"), Control(kExit));
  // A control must match both class and text: "Exit" exists, but as a button.
  EXPECT_EQ(FindChildByClassAndText(window_, L"Static", L"Exit"), nullptr);
  EXPECT_EQ(FindChildByText(window_, L"No such control"), nullptr);
  // One for each Make call in the sample; a drop-down list combo has no edit child that would add
  // to them.
  EXPECT_EQ(Descendants(window_).size(), 7u);
  EXPECT_EQ(FindTopLevel(program_->ProcessId(), L"Another caption"), nullptr);
}

// Texts come as written, in any script, whatever the ANSI code page.
TEST_F(SampleWindow, ReadsStandardControls) {
  EXPECT_EQ(ComboItems(Control(kCombo)),
            (std::vector<std::wstring>{L"EURUSD (chart01)", L"GBPUSD (图表)", L"XAUUSD (chart03)"}));
  EXPECT_EQ(ComboSelection(Control(kCombo)), 0);
  EXPECT_EQ(ComboSelectedText(Control(kCombo)), L"EURUSD (chart01)");
  EXPECT_EQ(ListItems(Control(kList)), (std::vector<std::wstring>{L"alpha", L"Загрузки", L"gamma", L"delta"}));
  // LB_ERR, as the sample selects nothing in its list.
  EXPECT_EQ(ListSelection(Control(kList)), -1);
  EXPECT_TRUE(IsChecked(Control(kCheck)));
  EXPECT_TRUE(IsEnabled(Control(kList)));
  EXPECT_TRUE(IsVisible(Control(kList)));
  const RECT client = ClientRect(Control(kEdit));
  EXPECT_EQ(client.left, 0);
  EXPECT_GT(client.right, 100);
  const RECT screen = ScreenRect(window_);
  // The sample asks for a window 320 wide, frame included.
  EXPECT_GT(screen.right - screen.left, 300);
}

TEST_F(SampleWindow, TypesIntoTheClickedEditAndReplacesASelection) {
  const HWND edit = Control(kEdit);
  Click(edit);
  // The keys that follow go to the focused control, so the click has to have moved the focus
  // first.
  EXPECT_EQ(FocusedControl(window_), edit);
  // Long enough that the program is still handling keys when TypeText has sent them all.
  std::wstring text;
  // Twelve times 30 characters make 360, each sent as a press and a release: 720 events. The text
  // read back is complete only if TypeText waits until they are handled.
  for (int i = 0; i < 12; ++i) text += L"EURUSD 1.0850 & more, Иван 张伟 ";
  TypeText(edit, text);
  EXPECT_EQ(Text(edit), text);
  // The caret stands at the end after typing, so Shift+Home selects everything and the next
  // character replaces it.
  KeyChord(edit, {VK_SHIFT, VK_HOME});
  TypeText(edit, L"gone");
  EXPECT_EQ(Text(edit), L"gone");
  PressKey(edit, VK_BACK);
  EXPECT_EQ(Text(edit), L"gon");
}

TEST_F(SampleWindow, PicksAComboItemWithMouseAndKeys) {
  const HWND combo = Control(kCombo);
  Click(combo);  // opens the drop-down list
  // From item 0, two steps down reach item 2; Return accepts it and closes the list.
  PressKey(combo, VK_DOWN);
  PressKey(combo, VK_DOWN);
  PressKey(combo, VK_RETURN);
  EXPECT_EQ(ComboSelectedText(combo), L"XAUUSD (chart03)");
  EXPECT_EQ(FocusedControl(window_), combo);
}

TEST_F(SampleWindow, DoubleClicksAListItemAndTogglesACheckBox) {
  const HWND list = Control(kList);
  const RECT second = ListItemScreenRect(list, 1);
  // The middle of the row, in screen coordinates. The first click selects the item and the second
  // one opens it, so both the selection and the status are checked.
  DoubleClickAt(list, {(second.left + second.right) / 2, (second.top + second.bottom) / 2});
  EXPECT_EQ(ListSelection(list), 1);
  EXPECT_EQ(Text(Control(kStatus)), L"Opened Загрузки");

  // Goes through the sample's own handler: clearing the check disables the list, and the second
  // click enables it again.
  Click(Control(kCheck));
  EXPECT_FALSE(IsChecked(Control(kCheck)));
  EXPECT_FALSE(IsEnabled(list));
  Click(Control(kCheck));
  EXPECT_TRUE(IsEnabled(list));
}

TEST_F(SampleWindow, SeesAndAnswersAMessageBox) {
  Click(Control(kEdit));
  TypeText(Control(kEdit), L"Vantrel");
  // Shows that the box found later comes from the click on Greet.
  EXPECT_EQ(FindMessageBox(program_->ProcessId()), nullptr);
  Click(Control(kGreet));
  const HWND box = WaitForMessageBox(program_->ProcessId());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Text(box), L"Sample");
  EXPECT_EQ(MessageBoxText(box), L"Hello, Vantrel");
  const std::vector<HWND> buttons = MessageBoxButtons(box);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_FALSE(IsEnabled(window_)) << "the box is modal";

  Click(FindChildByClassAndText(box, L"Button", L"Cancel"));
  // The sample writes its status only after MessageBoxW returns, so the box has to be gone before
  // the status is read.
  EXPECT_TRUE(WaitUntil([&] { return FindMessageBox(program_->ProcessId()) == nullptr; }));
  EXPECT_EQ(Text(Control(kStatus)), L"Closed " + std::to_wstring(IDCANCEL));
}

TEST_F(SampleWindow, AnswersAMessageBoxFromTheKeyboard) {
  Click(Control(kGreet));
  const HWND box = WaitForMessageBox(program_->ProcessId());
  ASSERT_NE(box, nullptr);
  // Return presses the default button, which is OK here, the first of the two.
  PressKey(box, VK_RETURN);
  EXPECT_TRUE(WaitUntil([&] { return FindMessageBox(program_->ProcessId()) == nullptr; }));
  EXPECT_EQ(Text(Control(kStatus)), L"Closed " + std::to_wstring(IDOK));
}

TEST_F(SampleWindow, ReportsTheExitCodeOnceTheProgramEnds) {
  EXPECT_TRUE(program_->IsRunning());
  // A program still running gives no exit code when the short wait is over.
  EXPECT_FALSE(program_->WaitForExit(Milliseconds{50}).has_value());
  Click(Control(kExit));
  EXPECT_EQ(program_->WaitForExit(), std::optional<DWORD>(7));
  EXPECT_FALSE(program_->IsRunning());
}

TEST_F(SampleWindow, EndsTheProgramWhenDestroyed) {
  const DWORD processId = program_->ProcessId();
  // A handle of the test's own, opened while the program runs: it stays valid for the wait after
  // program_ and its handles are gone. SYNCHRONIZE is all that waiting needs.
  UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
  ASSERT_TRUE(process);
  // Runs the destructor, which terminates the program.
  program_.reset();
  EXPECT_EQ(WaitForSingleObject(process.Get(), 5000), WAIT_OBJECT_0);
}

// Uses the name of a program that is not started, so only the registry is touched. The inner block
// ends the life of the setting, and the checks after it see what its destructor left.
TEST(UnmanagedWindowsSetting, PutsThePreviousSettingBack) {
  const char* key = "Software\\Wine\\AppDefaults\\windriver_probe.exe\\X11 Driver";
  auto managed = [&]() -> std::string {
    char value[16] = {};
    // Offers 15 of the 16 zeroed bytes, so the text always keeps a terminator.
    DWORD size = sizeof value - 1;
    if (RegGetValueA(HKEY_CURRENT_USER, key, "Managed", RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS)
      return "(none)";
    return value;
  };
  if (!RunningUnderWine()) GTEST_SKIP() << "a setting of Wine";
  {
    UnmanagedWindowsUnderWine setting("windriver_probe.exe");
    EXPECT_EQ(managed(), "N");
  }
  EXPECT_EQ(managed(), "(none)");
  HKEY probe = nullptr;
  // Opens the program's own key, the parent of "X11 Driver": removing just the value or the inner
  // key would not be enough.
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\windriver_probe.exe", 0,
                          KEY_READ, &probe),
            ERROR_SUCCESS)
      << "no empty keys are left behind";
  // Reached with an open key only when the expectation above has failed, as it does not stop the
  // test.
  if (probe) RegCloseKey(probe);
}

TEST(LaunchedProgramStart, ThrowsForAMissingProgram) {
  EXPECT_THROW(LaunchedProgram(L"C:\\no\\such\\program.exe"), std::runtime_error);
}

TEST(WaitUntilPolling, GivesUpAfterItsTimeoutAndStopsAtTheFirstSuccess) {
  int calls = 0;
  // The condition is never true, since calls only grows from 0. More than one call proves that it
  // is polled again before the timeout.
  EXPECT_FALSE(WaitUntil([&] { return ++calls < 0; }, Milliseconds{60}, Milliseconds{10}));
  EXPECT_GT(calls, 1);
  calls = 0;
  // True on the third call; a count of exactly 3 shows that the condition is not asked again after
  // it has succeeded.
  EXPECT_TRUE(WaitUntil([&] { return ++calls == 3; }, Milliseconds{5000}, Milliseconds{1}));
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace windriver
