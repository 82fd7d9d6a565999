// The wizard driven through its windows under Wine: pages, focus, checks, chart lists, the folder
// dialog and one whole installation on temporary terminals.

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/expert_block.h"
#include "core/messages.h"
#include "core/what_is_left.h"
#include "folder_files.h"
#include "handles.h"
#include "installation_checks.h"
#include "installed_programs.h"
#include "resources/control_ids.h"
#include "running_terminal.h"
#include "temp_folder.h"
#include "terminal_folders.h"
#include "terminals/data_folders.h"
#include "terminals/running_programs.h"
#include "toolkit/font.h"
#include "utf16_text.h"
#include "win32/system_text.h"
#include "win32/wide_text.h"
#include "wine_drive.h"
#include "wizard_session.h"

using namespace windriver;
namespace id = MainFormIds;
namespace dlg = SelectDirFrmIds;

namespace {

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole;
// "C:\a\b" gives "b".
std::wstring LastName(const std::wstring& path) { return path.substr(path.rfind(L'\\') + 1); }

// A fresh temporary folder with a package for each test. The order of the members matters: the
// package is built inside temp, and tempName is read from it. The folder dialog keeps the last
// folder open, so tests pick tempName first to climb from one terminal back to the folder that
// holds its neighbour.
class WizardTest : public ::testing::Test {
 protected:
  TempFolder temp;
  const std::wstring exe = MakePackage(temp);
  const std::wstring tempName = LastName(temp.Path());
};

// Walks the wizard by keyboard from page 1 to page 2 and once round page 2, then opens and closes
// the folder dialog. The second page is reached by Tab and Enter alone, so the test also shows
// that no mouse is needed to get there.
TEST_F(WizardTest, PagesChangeOnlyByTheirButtonsAndFocusTheirFirstControl) {
  WizardSession wizard(exe, temp.Path());
  EXPECT_TRUE(wizard.PageShown(id::Page1));
  EXPECT_FALSE(wizard.PageShown(id::Page2));
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::PageCtrl));
  const RECT client = ClientRect(wizard.Main());
  EXPECT_EQ(client.right, 404);
  EXPECT_EQ(client.bottom, 274);

  PressKey(wizard.Main(), VK_RETURN);  // nothing has the focus that answers Enter
  EXPECT_TRUE(wizard.PageShown(id::Page1));

  PressKey(wizard.Main(), VK_TAB);
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::NextBtn1));
  PressKey(wizard.Main(), VK_RETURN);
  // The wizard is a process of its own, so the page change is waited for; the checks after it can
  // then read the windows at once.
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page2); }));
  EXPECT_FALSE(wizard.PageShown(id::Page1));
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::NextBtn2));

  // The walk starts at NextBtn2 and the list ends with it: the seventh Tab closes the ring. A
  // further stop anywhere, a "..." button for instance, would shift the controls after it and fail
  // the comparison.
  for (const int next : {id::ProviderPath, id::InstallEASrc, id::ChartList1, id::ProcessorPath, id::InstallEADest,
                         id::ChartList2, id::NextBtn2}) {
    PressKey(wizard.Main(), VK_TAB);
    EXPECT_EQ(wizard.Focused(), wizard.Control(next)) << "after Tab, expected control " << next;
  }

  // A "..." button takes no focus; while its dialog is open the main window takes no input.
  const HWND dialog = wizard.OpenFolderDialog(id::PickPatchBtn1);
  EXPECT_FALSE(IsEnabled(wizard.Main()));
  const RECT dialogClient = ClientRect(dialog);
  EXPECT_EQ(dialogClient.right, 303);
  EXPECT_EQ(dialogClient.bottom, 318);
  wizard.CloseFolderDialog(dlg::CloseBtn);
  EXPECT_TRUE(IsEnabled(wizard.Main()));
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::NextBtn2));
  // The dialog was left by "Close", so no folder was taken over.
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), L"");
}

// Next is pressed three times, and each time the form is one step further: no provider, a provider
// without a processor, then the same folder in both fields. The texts show the order of the
// checks, and the focus moves to the field that still has to be filled.
TEST_F(WizardTest, NextChecksBothRootsBeforeCopyingAnything) {
  const std::wstring provider = MakeTerminal(temp, L"provider", {});
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();

  wizard.Click(id::NextBtn2);
  const auto noRoots = wizard.TakeMessage();
  EXPECT_EQ(noRoots.text, L"Select signal provider's folder");
  EXPECT_FALSE(noRoots.icon);
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::ProviderPath));
  EXPECT_TRUE(wizard.PageShown(id::Page2));

  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  ASSERT_EQ(Text(wizard.Control(id::ProviderPath)), provider);
  wizard.Click(id::NextBtn2);
  EXPECT_EQ(wizard.TakeMessage().text, L"Select signal processor's folder");
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::ProcessorPath));

  wizard.PickFolder(id::PickPathBtn2, {});  // the dialog still has the provider open
  ASSERT_EQ(Text(wizard.Control(id::ProcessorPath)), provider);
  wizard.Click(id::NextBtn2);
  EXPECT_EQ(wizard.TakeMessage().text, L"Select different folders for\r\nsignal provider and signal processor");
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  // The provider is a proper terminal and could have received files, so their absence shows that
  // the comparison of the two folders comes before the copying.
  EXPECT_FALSE(FileExists(provider + L"\\experts\\Vantrel.ex4"));
  EXPECT_FALSE(FileExists(provider + L"\\experts\\Libraries\\StdLib.ex4"));
}

// A refused folder must leave the form as the last good choice left it: path, chart rows and
// selection. The folder "plain" does hold an Experts folder, so the test also shows that this
// alone does not make a terminal root.
TEST_F(WizardTest, AFolderThatIsNoTerminalRootChangesNothing) {
  const std::wstring provider = MakeTerminal(temp, L"provider", {{L"chart01.chr", ChartProfile("EURUSD")},
                                                                 {L"chart02.chr", ChartProfile("USDJPY")}});
  temp.MakeFolder(L"plain\\Experts");
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  const HWND list = wizard.Control(id::ChartList1);
  const std::vector<std::wstring> charts{L"EURUSD (chart01)", L"USDJPY (chart02)"};
  ASSERT_EQ(ComboItems(list), charts);

  // The dialog still has the provider open, so the way to "plain" leads over the row of the
  // temporary folder.
  wizard.PickFolder(id::PickPatchBtn1, {tempName, L"plain"});
  const auto message = wizard.TakeMessage();
  EXPECT_EQ(message.text, L"It is not Meta Trader 4 root folder");
  EXPECT_FALSE(message.icon);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), provider);
  EXPECT_EQ(ComboItems(list), charts);
  EXPECT_EQ(ComboSelection(list), 0);
}

// Terminal "a" has three profiles that differ in their symbol line, terminal "b" has none at all.
// The list is first filled from "a" and then from "b", so that rows left over from the first
// choice would be noticed.
TEST_F(WizardTest, ChartListsFollowTheChosenFolderAndTheCheckBox) {
  MakeTerminal(temp, L"a", {{L"chart01.chr", ChartProfile("EURUSD")},
                            {L"chart02.chr", "<chart>\r\nSYMBOL=gbpusd\r\n</chart>\r\n"},
                            {L"chart03.chr", "<chart>\r\nperiod=60\r\n</chart>\r\n"}});
  MakeTerminal(temp, L"b", {});  // no Profiles\Default at all
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  const HWND list = wizard.Control(id::ChartList2);

  wizard.PickFolder(id::PickPathBtn2, {L"a"});
  // chart03 has no symbol line and gets no row. The key is found in capitals too, while the value
  // is shown as the file spells it: "gbpusd" stays in small letters.
  EXPECT_EQ(ComboItems(list), (std::vector<std::wstring>{L"EURUSD (chart01)", L"gbpusd (chart02)"}));
  EXPECT_EQ(ComboSelection(list), 0);
  EXPECT_EQ(ComboSelectedText(list), L"EURUSD (chart01)");

  // A terminal without profiles is still a valid choice: its path is taken over, the old rows go,
  // and with no row left the selection is -1.
  wizard.PickFolder(id::PickPathBtn2, {tempName, L"b"});
  EXPECT_TRUE(ComboItems(list).empty());
  EXPECT_EQ(ComboSelection(list), -1);
  EXPECT_EQ(Text(wizard.Control(id::ProcessorPath)), temp / L"b");

  const HWND check = wizard.Control(id::InstallEADest);
  ASSERT_TRUE(IsChecked(check));
  EXPECT_TRUE(IsEnabled(list));
  Click(check);
  EXPECT_FALSE(IsChecked(check));
  EXPECT_FALSE(IsEnabled(list));
  PressKey(check, VK_SPACE);  // the keyboard changes the check too
  EXPECT_TRUE(IsChecked(check));
  EXPECT_TRUE(IsEnabled(list));
  // Read after both changes of the processor's check box: the provider's list is still enabled.
  EXPECT_TRUE(IsEnabled(wizard.Control(id::ChartList1)));
}

// Today's terminals keep their charts in a data folder under the user's application data, whose
// origin.txt names the installation folder the user picks.
TEST_F(WizardTest, AnInstallationFolderListsTheChartsOfItsDataFolder) {
  // This folder lies below the real application data of the user who runs the test, since that is
  // where data folders are looked up. Its last name is kept because the dialog's rows are picked
  // by name.
  const TempFolder data(installer::RoamingApplicationDataFolder() + L"\\MetaQuotes\\Terminal");
  const std::wstring dataName = LastName(data.Path());
  // The installation is placed inside its data folder, so that the dialog reaches both from one
  // starting folder.
  const std::wstring installation = data / L"inst";
  // Two bytes are enough, as nothing in this test starts the program.
  data.WriteFile(L"inst\\terminal.exe", "MZ");
  data.MakeFolder(L"MQL4\\Libraries");
  data.WriteFile(L"profiles\\default\\chart01.chr", ChartProfile("EURUSD"));
  // The link from the installation to its charts: the profile lies in the data folder, and
  // origin.txt there names the installation in UTF-16 with a byte order mark.
  data.WriteFile(L"origin.txt", Utf16LEWithMark(installation));
  // Starts in the parent of the data folder, so that the data folder is a row from which the first
  // pick can go down to "inst".
  WizardSession wizard(exe, data.Path().substr(0, data.Path().rfind('\\')));
  wizard.NextToOptions();

  wizard.PickFolder(id::PickPathBtn2, {dataName, L"inst"});
  // The field shows the folder as the user picked it, although the charts below come from the data
  // folder.
  EXPECT_EQ(Text(wizard.Control(id::ProcessorPath)), installation);
  EXPECT_EQ(ComboItems(wizard.Control(id::ChartList2)), std::vector<std::wstring>{L"EURUSD (chart01)"});

  // The data folder itself is the same terminal, spelled another way.
  wizard.PickFolder(id::PickPatchBtn1, {dataName});
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), data.Path());
  EXPECT_EQ(ComboItems(wizard.Control(id::ChartList1)), std::vector<std::wstring>{L"EURUSD (chart01)"});
  // The fields now hold two different paths, <data>\inst and <data>. The refusal shows that they
  // are compared by the terminal they lead to and not by their text.
  wizard.Click(id::NextBtn2);
  EXPECT_EQ(wizard.TakeMessage().text, L"Select different folders for\r\nsignal provider and signal processor");
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  EXPECT_FALSE(FileExists(data / L"MQL4\\Experts\\Quorbin.ex4"));
  EXPECT_FALSE(FileExists(data / L"MQL4\\Libraries\\Vantrel.dll"));
  // The chart named by both fields keeps its bytes, so no expert was entered before the refusal.
  EXPECT_EQ(ReadFileBytes(data / L"profiles\\default\\chart01.chr"), ChartProfile("EURUSD"));
}

// One readable and one locked profile in the same folder: the error has to reach the user without
// ending the wizard, and the form shows how far the filling of the list got.
TEST_F(WizardTest, AProfileThatCannotBeReadIsReportedByTheDefaultErrorDisplay) {
  const std::wstring root = MakeTerminal(temp, L"t", {{L"a.chr", ChartProfile("EURUSD")},
                                                      {L"b.chr", ChartProfile("USDJPY")}});
  // Held open without sharing, the profile cannot be read while the list is filled.
  const UniqueHandle locked(CreateFileW((root + L"\\Profiles\\Default\\b.chr").c_str(), GENERIC_READ, 0, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(locked);
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"t"});

  const auto error = wizard.TakeMessage();
  // rfind with start 0 can match at the beginning alone, so a result of 0 means that the text
  // starts with these words. The rest is the system's own reason, whose wording depends on its
  // language; of that, the closing period is checked.
  EXPECT_EQ(error.text.rfind(L"Cannot open file \"" + root + L"\\Profiles\\Default\\b.chr\". ", 0), 0u) << error.text;
  EXPECT_EQ(error.text.back(), '.');
  EXPECT_TRUE(error.icon);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), root);
  const HWND list = wizard.Control(id::ChartList1);
  // The error interrupts the filling: the path is set and a.chr has its row, but the step that
  // selects the first row is not reached, hence -1 below.
  EXPECT_EQ(ComboItems(list), std::vector<std::wstring>{L"EURUSD (a)"});
  EXPECT_EQ(ComboSelection(list), -1);
  EXPECT_TRUE(wizard.Program().IsRunning());
}

// Picks a drive in the dialog's drive list with the keyboard, as a user would.
void ChooseDrive(WizardSession& wizard, char letter) {
  const HWND drives = wizard.DialogControl(dlg::Drive);
  Click(drives);
  // The virtual key codes of the letter keys equal the capital letters, 'T' being 0x54, so the
  // letter must be passed in upper case. The key moves the selection to the drive that starts with
  // it, and Enter then accepts it.
  PressKey(drives, static_cast<WORD>(letter));
  PressKey(drives, VK_RETURN);
}

// Opens the same dialog three times. The handles of the dialog and its list are used again after
// it was closed, which works because closing hides the window instead of destroying it; for the
// same reason its open folder, highlight and place can be compared across openings.
TEST_F(WizardTest, FolderDialogYieldsTheOpenFolderAndKeepsItsState) {
  const std::wstring root = MakeTerminal(temp, L"root", {{L"a.chr", ChartProfile("EURUSD")}});
  temp.MakeFolder(L"root\\.dotted");
  temp.MakeFolder(L"root\\hidden");
  ASSERT_TRUE(SetFileAttributesW((root + L"\\hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));
  // Makes sure that the file system took the attribute, so that a failure of the rows below speaks
  // of the dialog and not of the preparation.
  ASSERT_TRUE(GetFileAttributesW((root + L"\\hidden").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  WizardSession wizard(exe, root);
  wizard.NextToOptions();

  // Opens on the current folder; a highlighted sub-folder is not opened.
  const HWND dialog = wizard.OpenFolderDialog(id::PickPatchBtn1);
  const std::vector<std::wstring> rows = wizard.FolderRows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[0], L"C:\\");
  // Having root, Experts and Profiles as the last three rows shows that neither ".dotted" nor
  // "hidden" is listed: either of them below root would push one of these out of the last three
  // places.
  EXPECT_EQ(std::vector<std::wstring>(rows.end() - 3, rows.end()),
            (std::vector<std::wstring>{L"root", L"Experts", L"Profiles"}));
  wizard.HighlightRow(L"Experts");
  wizard.CloseFolderDialog(dlg::SelectBtn);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), root);

  // Enter opens the highlighted row; neither Enter nor Esc closes the dialog. "Close" changes
  // nothing but keeps the open folder, the highlight and the place.
  wizard.OpenFolderDialog(id::PickPatchBtn1);
  // Taken while the dialog is shown for the second time, to be compared with its place at the
  // third.
  const RECT place = ScreenRect(dialog);
  wizard.HighlightRow(L"Profiles");
  const HWND list = wizard.DialogControl(dlg::FolderList);
  PressKey(list, VK_ESCAPE);
  PressKey(list, VK_RETURN);
  EXPECT_TRUE(IsVisible(dialog));
  // Enter has opened Profiles, whose one sub-folder now forms the last row; Esc before it had no
  // effect.
  EXPECT_EQ(wizard.FolderRows().back(), L"Default");
  PressKey(list, VK_DOWN);  // moving the highlight opens nothing
  EXPECT_EQ(wizard.FolderRows().back(), L"Default");
  wizard.CloseFolderDialog(dlg::CloseBtn);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), root);

  wizard.OpenFolderDialog(id::PickPatchBtn1);
  const std::vector<std::wstring> kept = wizard.FolderRows();
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.back(), L"Default");
  // Down had moved the highlight from Profiles to Default before the dialog was closed, and it is
  // still there, although Default was not opened.
  EXPECT_EQ(kept[static_cast<std::size_t>(ListSelection(list))], L"Default");
  const RECT again = ScreenRect(dialog);
  EXPECT_EQ(again.left, place.left);
  EXPECT_EQ(again.top, place.top);
  // Opening the row of a parent folder goes back up, so "Select" yields root and not the Profiles
  // folder that was open until now.
  wizard.OpenRow(L"root");
  wizard.CloseFolderDialog(dlg::SelectBtn);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), root);
}

// The profile folder becomes the root of a drive of its own, so that the terminal root and the
// drive root are the same folder.
TEST_F(WizardTest, ADriveRootKeepsItsBackslash) {
  if (!WineDrive::Available()) GTEST_SKIP() << "maps a drive letter the way Wine does";
  MakeTerminal(temp, L"drive", {{L"a.chr", ChartProfile("EURUSD")}});
  // Mapped before the wizard starts, so that the wizard sees the drive. Locals are destroyed in
  // reverse order, so the session goes before the drive it uses.
  const WineDrive drive(WineDrive::UnixPath(temp / L"drive"));
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.OpenFolderDialog(id::PickPatchBtn1);
  ChooseDrive(wizard, drive.Letter());
  EXPECT_EQ(wizard.FolderRows(), (std::vector<std::wstring>{drive.Root(), L"Experts", L"Profiles"}));
  wizard.CloseFolderDialog(dlg::SelectBtn);
  // Other folders appear without a backslash at the end. A drive root needs it, since "T:" alone
  // means the current folder of that drive and not its root.
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), drive.Root());
  EXPECT_EQ(ComboItems(wizard.Control(id::ChartList1)), std::vector<std::wstring>{L"EURUSD (a)"});
}

// The drive is mapped to a folder that does not exist, so it has a row in the drive list but
// cannot be opened. The dialog must keep the folder it had and stay usable afterwards.
TEST_F(WizardTest, ADriveThatCannotBeOpenedKeepsThePreviousFolder) {
  if (!WineDrive::Available()) GTEST_SKIP() << "maps a drive letter the way Wine does";
  const WineDrive drive(WineDrive::UnixPath(temp.Path()) + "/missing");  // listed, but cannot be opened
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.OpenFolderDialog(id::PickPatchBtn1);
  // Moves away from the starting folder first, so that keeping the open folder can be told from
  // falling back to the start.
  wizard.OpenRow(L"package");
  const std::vector<std::wstring> before = wizard.FolderRows();
  ChooseDrive(wizard, drive.Letter());
  const auto error = wizard.TakeMessage();
  // The system's words for a missing path here (a drive not ready elsewhere), and the display's period.
  EXPECT_EQ(error.text, win32::SystemErrorText(ERROR_PATH_NOT_FOUND) + L".");
  EXPECT_TRUE(error.icon);
  // The drive list stays on the drive that failed, while the folder rows are the old ones. It
  // shows letters in lower case: 'T' - 'A' + 'a' is 't', so the expected text is "t:".
  EXPECT_EQ(ComboSelectedText(wizard.DialogControl(dlg::Drive)), std::wstring(1, static_cast<wchar_t>(drive.Letter() - 'A' + 'a')) + L":");
  EXPECT_EQ(wizard.FolderRows(), before);
  ChooseDrive(wizard, 'C');  // the drive of the open folder: it stays open
  EXPECT_EQ(wizard.FolderRows(), before);
  wizard.CloseFolderDialog(dlg::SelectBtn);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), L"");  // the open folder is no terminal root
  EXPECT_EQ(wizard.TakeMessage().text, L"It is not Meta Trader 4 root folder");
}

// Alt+F4 stands for the close box. It is sent to the folder dialog first and to the main window
// afterwards, as the two must answer it differently.
TEST_F(WizardTest, CloseBoxesCancelTheDialogAndEndTheProgram) {
  MakeTerminal(temp, L"provider", {});
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  const HWND dialog = wizard.OpenFolderDialog(id::PickPatchBtn1);
  wizard.OpenRow(L"provider");
  // A terminal root is open in the dialog, and "Select" would have taken it. The path that stays
  // empty shows that Alt+F4 counts as "Close".
  KeyChord(dialog, {VK_MENU, VK_F4});
  ASSERT_TRUE(WaitUntil([&] { return !IsVisible(dialog); }));
  EXPECT_TRUE(IsEnabled(wizard.Main()));
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), L"");

  KeyChord(wizard.Main(), {VK_MENU, VK_F4});
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}

TEST_F(WizardTest, AFailedRunIsReportedAndKeepsTheOptionsPage) {
  const std::wstring provider = MakeTerminal(temp, L"provider", {{L"p1.chr", ChartProfile("EURUSD")}});
  const std::wstring processor = MakeTerminal(temp, L"processor", {{L"q1.chr", ChartProfile("GBPUSD")}});
  // Removed before the wizard starts. The file belongs to the processor, but the provider is
  // checked below as well: copying file by file until one fails could have left files in either
  // terminal.
  ASSERT_TRUE(DeleteFileW((temp / L"package\\Files\\Quorbin.dll").c_str()));
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  wizard.PickFolder(id::PickPathBtn2, {tempName, L"processor"});

  wizard.Click(id::NextBtn2);
  const auto message = wizard.TakeMessage();
  // The message names the file at fault, and the wizard stays on page 2, where the choices are
  // kept for another try.
  EXPECT_EQ(message.text, L"Can not copy Quorbin.dll");
  EXPECT_FALSE(message.icon);
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  // Found before the first copy: nothing is placed.
  EXPECT_FALSE(FileExists(provider + L"\\experts\\Vantrel.ex4"));
  EXPECT_FALSE(FileExists(processor + L"\\experts\\Quorbin.ex4"));
  EXPECT_EQ(ReadFileBytes(provider + L"\\Profiles\\Default\\p1.chr"), ChartProfile("EURUSD"));
}

// A chart runs one expert, and the terminal would keep only one of two: the chosen chart is refused.
TEST_F(WizardTest, AChartThatRunsAnotherExpertIsRefusedBeforeAnythingChanges) {
  // A profile that already holds an expert block, with a name and an input of its own. The name
  // has to turn up in the refusal.
  const std::string runsMacd =
      "<chart>\r\nid=1\r\nsymbol=EURUSD\r\nperiod=60\r\n<window>\r\nheight=100\r\n</window>\r\n"
      "<expert>\r\nname=MACD Sample\r\nflags=279\r\n<inputs>\r\nLots=0.1\r\n</inputs>\r\n</expert>\r\n</chart>\r\n";
  MakeTerminal(temp, L"provider", {{L"chart01.chr", runsMacd}, {L"chart02.chr", ChartProfile("USDJPY")}});
  MakeTerminal(temp, L"processor", {{L"q1.chr", ChartProfile("GBPUSD")}});
  // Covers the whole temporary folder with both terminals and the package, so that the comparison
  // at the end notices a file added, removed or changed anywhere in it.
  const FolderFiles before = FilesBelow(temp.Path());
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  wizard.PickFolder(id::PickPathBtn2, {tempName, L"processor"});
  // The occupied chart is the first row and therefore selected without a click; the test depends
  // on that. The provider's other chart is free, so the user has something else to choose.
  ASSERT_EQ(ComboSelectedText(wizard.Control(id::ChartList1)), L"EURUSD (chart01)");

  wizard.Click(id::NextBtn2);
  const auto message = wizard.TakeMessage();
  EXPECT_EQ(message.text, L"Choose another chart: \"EURUSD (chart01)\" runs the expert \"MACD Sample\"");
  EXPECT_FALSE(message.icon);
  // The focus goes to the list in which another chart has to be chosen, here the provider's.
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::ChartList1));
  EXPECT_TRUE(wizard.PageShown(id::Page2));
  EXPECT_EQ(FilesBelow(temp.Path()), before);
}

// A terminal left running would write its profiles back over the edited ones: refused to close,
// nothing is touched until it ends. A terminal.exe running from a folder not chosen runs throughout and stops nothing.
TEST_F(WizardTest, ARunningChosenTerminalStopsTheRunUntilItEnds) {
  const RunningTerminal elsewhere(MakeTerminal(temp, L"elsewhere", {{L"e1.chr", ChartProfile("EURUSD")}}));
  // Each round lets one of the two chosen terminals run; the field is the one expected to get the
  // focus when the run is refused.
  const struct {
    const wchar_t* side;
    int field;
  } sides[] = {{L"provider", id::ProviderPath}, {L"processor", id::ProcessorPath}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    // Each round gets folders of its own, such as "provider runs\provider" and "provider
    // runs\processor". The first round ends with a complete installation, which must not be found
    // by the second.
    const std::wstring round = std::wstring(side.side) + L" runs";
    const std::wstring provider = MakeTerminal(temp, round + L"\\provider", {{L"p1.chr", ChartProfile("EURUSD")},
                                                                             {L"p2.chr", ChartProfile("USDJPY")}});
    const std::wstring processor = MakeTerminal(temp, round + L"\\processor", {{L"q1.chr", ChartProfile("GBPUSD")}});
    const std::wstring runningFolder = side.field == id::ProviderPath ? provider : processor;
    // The bytes of all three profiles before the run, the unchosen p2 included.
    std::map<std::wstring, std::string> profiles;
    for (const std::wstring& path : {provider + L"\\Profiles\\Default\\p1.chr", provider + L"\\Profiles\\Default\\p2.chr",
                                     processor + L"\\Profiles\\Default\\q1.chr"}) {
      profiles[path] = ReadFileBytes(path);
    }
    // What a complete run places: an expert, its library and StdLib.ex4 on each side. The same six
    // paths must be absent after the refusal and present after the second try.
    const std::wstring copies[] = {
        provider + L"\\experts\\Vantrel.ex4",  provider + L"\\experts\\Libraries\\Vantrel.dll",
        provider + L"\\experts\\Libraries\\StdLib.ex4", processor + L"\\experts\\Quorbin.ex4",
        processor + L"\\experts\\Libraries\\Quorbin.dll", processor + L"\\experts\\Libraries\\StdLib.ex4"};

    RunningTerminal running(runningFolder);
    // Starts in the round's own folder, where "provider" is a row; the second pick climbs back
    // over the row named after the round.
    WizardSession wizard(exe, temp / round);
    wizard.NextToOptions();
    wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
    wizard.PickFolder(id::PickPathBtn2, {round, L"processor"});
    ASSERT_EQ(Text(wizard.Control(id::ProcessorPath)), processor);

    wizard.Click(id::NextBtn2);
    // Two boxes follow each other: the question, answered "No" here, and then the refusal. Both
    // name the chosen folder that is in use, although a terminal runs in "elsewhere" at the same
    // time.
    EXPECT_EQ(wizard.Answer(false).text, L"The Meta Trader 4 terminal in \"" + runningFolder +
                                             L"\" is running. Close it, install, and start it again?");
    const auto message = wizard.TakeMessage();
    EXPECT_EQ(message.text, L"Close the Meta Trader 4 terminal running in \"" + runningFolder + L"\"");
    EXPECT_FALSE(message.icon);
    EXPECT_EQ(wizard.Focused(), wizard.Control(side.field));
    EXPECT_TRUE(wizard.PageShown(id::Page2));
    for (const std::wstring& copy : copies) EXPECT_FALSE(FileExists(copy)) << copy;
    for (const auto& [path, bytes] : profiles) EXPECT_EQ(ReadFileBytes(path), bytes) << path;

    // After the terminal has ended, Next is pressed again in the same wizard with nothing picked
    // anew. It succeeds, so running terminals are looked up at each press and not remembered from
    // the first.
    ASSERT_EQ(running.End(), std::optional<DWORD>(0));
    wizard.Click(id::NextBtn2);
    // What follows << is evaluated when the wait fails and not otherwise, so TakeMessage does not
    // run in a good round; in a bad one the box on screen explains the failure.
    ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
        << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
    for (const std::wstring& copy : copies) EXPECT_TRUE(FileExists(copy)) << copy;
    // The experts' names in the two selected charts show that the profiles were edited and not
    // just the files copied.
    EXPECT_NE(ReadFileBytes(provider + L"\\Profiles\\Default\\p1.chr").find("name=Vantrel\r\n"), std::string::npos);
    EXPECT_NE(ReadFileBytes(processor + L"\\Profiles\\Default\\q1.chr").find("name=Quorbin\r\n"), std::string::npos);
  }
}

// Today's terminal runs from its installation folder while its files live in its data folder.
TEST_F(WizardTest, ARunningTerminalIsFoundInTheInstallationFolderOfItsDataFolder) {
  // Here the data folder and the installation lie in two separate places, joined by origin.txt
  // alone. The processor is picked by its installation, its files live in the data folder, and its
  // program runs from the installation.
  const TempFolder data(installer::RoamingApplicationDataFolder() + L"\\MetaQuotes\\Terminal");
  const std::wstring installation = temp / L"inst";
  data.MakeFolder(L"MQL4\\Experts");
  data.MakeFolder(L"MQL4\\Libraries");
  data.WriteFile(L"profiles\\default\\q1.chr", ChartProfile("GBPUSD"));
  data.WriteFile(L"origin.txt", Utf16LEWithMark(installation));
  MakeTerminal(temp, L"provider", {{L"p1.chr", ChartProfile("EURUSD")}});
  temp.MakeFolder(L"inst");
  RunningTerminal running(installation);
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  wizard.PickFolder(id::PickPathBtn2, {tempName, L"inst"});
  // The chart comes from the data folder, so the picked installation was resolved before Next is
  // pressed.
  ASSERT_EQ(ComboItems(wizard.Control(id::ChartList2)), std::vector<std::wstring>{L"GBPUSD (q1)"});

  wizard.Click(id::NextBtn2);
  wizard.Answer(false);
  // The message names the installation, the folder that the user picked and from which the program
  // runs, and not the data folder where the files would go.
  EXPECT_EQ(wizard.TakeMessage().text, L"Close the Meta Trader 4 terminal running in \"" + installation + L"\"");
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::ProcessorPath));
  EXPECT_FALSE(FileExists(data / L"MQL4\\Libraries\\Quorbin.dll"));
  EXPECT_EQ(ReadFileBytes(data / L"profiles\\default\\q1.chr"), ChartProfile("GBPUSD"));

  ASSERT_EQ(running.End(), std::optional<DWORD>(0));
  wizard.Click(id::NextBtn2);
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
      << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  EXPECT_TRUE(FileExists(data / L"MQL4\\Libraries\\Quorbin.dll"));
  // SourceDir names the Files folder below the data folder, not below the picked installation. It
  // is compared in the ANSI code page, the encoding of the path in the profile.
  EXPECT_NE(
      ReadFileBytes(data / L"profiles\\default\\q1.chr").find("SourceDir=" + data.AnsiPath() + "\\MQL4\\Files\r\n"),
      std::string::npos);
}

// The plain case from the first page to the last, with the provider's second chart chosen by hand.
// The results on disk are compared with blocks made by the installer's own functions.
TEST_F(WizardTest, InstallsThroughTheWindow) {
  const std::wstring provider = MakeTerminal(temp, L"provider", {{L"p1.chr", ChartProfile("EURUSD")},
                                                                 {L"p2.chr", ChartProfile("USDJPY")}});
  const std::wstring processor = MakeTerminal(temp, L"processor", {{L"q1.chr", ChartProfile("GBPUSD")}});
  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  wizard.PickFolder(id::PickPathBtn2, {tempName, L"processor"});

  const HWND list = wizard.Control(id::ChartList1);
  Click(list);
  // Moves from p1, which is selected from the start, to p2. Without this step the test could not
  // tell a chosen chart from the default one.
  PressKey(list, VK_DOWN);
  PressKey(list, VK_RETURN);
  ASSERT_EQ(ComboSelectedText(list), L"USDJPY (p2)");

  wizard.Click(id::NextBtn2);
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); })) << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::CloseBtn));

  ExpectPackageCopied(ClassicProgramFolders(provider), ClassicProgramFolders(processor));
  // Both blocks carry this one folder, which lies in the processor's terminal. Being ASCII, the
  // path has the same bytes in UTF-8 as in the ANSI code page, so the expected blocks can be built
  // from it directly.
  const std::string queue = win32::Utf8FromWide(processor) + "\\Experts\\Files";  // ASCII throughout
  // The chart that was not chosen keeps its bytes.
  EXPECT_EQ(ReadFileBytes(provider + L"\\Profiles\\Default\\p1.chr"), ChartProfile("EURUSD"));
  EXPECT_EQ(ReadFileBytes(provider + L"\\Profiles\\Default\\p2.chr"),
            WithBlock(ChartProfile("USDJPY"), installer::ProviderExpertBlock(queue)));
  EXPECT_EQ(ReadFileBytes(processor + L"\\Profiles\\Default\\q1.chr"),
            WithBlock(ChartProfile("GBPUSD"), installer::ProcessorExpertBlock(queue)));

  wizard.Click(id::CloseBtn);
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}

// A device context with the form's font selected, as MainFormUnit.cpp describes it: a font
// handle of another process cannot be read here.
class FormFontDc {
 public:
  // Members are built in the order of their declaration. selected_ needs both the context and the
  // font, so it has to stay the last of the three.
  FormFontDc() : dc_(CreateCompatibleDC(nullptr)), font_(toolkit::MakeFont(L"MS Sans Serif", 11)), selected_(dc_, font_.Get()) {}
  ~FormFontDc() { DeleteDC(dc_); }
  // A copy would delete the same device context a second time.
  FormFontDc(const FormFontDc&) = delete;
  FormFontDc& operator=(const FormFontDc&) = delete;

  HDC Get() const { return dc_; }

 private:
  HDC dc_;
  win32::GdiObject font_;
  toolkit::SelectedObject selected_;
};

// The label's text broken into lines at its width, as the label breaks it, within its client
// rectangle. Call within ASSERT_NO_FATAL_FAILURE.
void ExpectTextFits(HWND label) {
  const FormFontDc dc;
  RECT client;
  ASSERT_TRUE(GetClientRect(label, &client));
  const std::wstring text = Text(label);
  if (text.empty()) return;  // an empty label takes no room on the stacked page
  // DT_CALCRECT draws nothing and stores the size needed. The bottom grows with the wrapped lines;
  // the right edge moves beyond the given width when a single word, such as a long path, is too
  // wide to break. The two checks therefore catch different overflows.
  RECT measured{0, 0, client.right, 0};
  DrawTextW(dc.Get(), text.c_str(), static_cast<int>(text.size()), &measured,
            DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  EXPECT_LE(measured.right, client.right) << win32::Utf8FromWide(text);
  EXPECT_LE(measured.bottom, client.bottom) << win32::Utf8FromWide(text);
}

// An update through the window keeps what the trader changed in the processor's block, and
// page 3 says what, in words that fit its label however many inputs there are.
TEST_F(WizardTest, AnUpdateKeepsTheTradersInputsAndSaysSoOnTheLastPage) {
  const std::wstring provider = MakeTerminal(temp, L"provider", {{L"p1.chr", ChartProfile("EURUSD")}});
  const std::wstring processor = MakeTerminal(temp, L"processor", {{L"q1.chr", ChartProfile("GBPUSD")}});
  const std::wstring chart = processor + L"\\Profiles\\Default\\q1.chr";
  // Installs through the window, returns page 3's kept inputs and checks they fit.
  const auto install = [&]() -> std::wstring {
    // Each call runs a new wizard process from start to end, so a second call is an update of what
    // the first one installed.
    WizardSession wizard(exe, temp.Path());
    wizard.NextToOptions();
    wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
    wizard.PickFolder(id::PickPathBtn2, {tempName, L"processor"});
    wizard.Click(id::NextBtn2);
    // An ASSERT macro returns without a value, which a function returning text cannot do; hence
    // EXPECT here and around the check of the label.
    EXPECT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
        << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
    const HWND label = wizard.Control(id::KeptLabel);
    EXPECT_NO_FATAL_FAILURE(ExpectTextFits(label));
    // The text must be read before "Close", since the window ends with its process.
    const std::wstring kept = Text(label);
    wizard.Click(id::CloseBtn);
    EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
    return kept;
  };
  // A first installation finds no block with changed inputs, so the label stays empty.
  EXPECT_EQ(install(), L"");
  // Stands for the trader's own change: the preset text in the installed block is replaced by
  // another value.
  ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, "LotSize=0.10000000", "LotSize=0.50000000"));
  const std::string edited = ReadFileBytes(chart);

  EXPECT_EQ(install(), L"Quorbin: LotSize=0.50000000 kept");
  // The update leaves the whole profile as edited: the kept value survives, and no second block is
  // added.
  EXPECT_EQ(ReadFileBytes(chart), edited);

  const struct {
    const char* preset;
    const char* traders;
  } edits[] = {{"PriceDifferencePips=15", "PriceDifferencePips=25"},
               {"ExpirationHours=1", "ExpirationHours=12"},
               {"NumberOfTries=10", "NumberOfTries=3"},
               {"VariousLot=1", "VariousLot=0"}};
  // With LotSize from before, five inputs now differ from their presets, which is more than the
  // label can name in full.
  for (const auto& edit : edits) ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, edit.preset, edit.traders));
  const std::wstring shortened = install();
  // The page does not list the inputs in the order of the edits: LotSize was changed first, yet
  // PriceDifferencePips leads.
  EXPECT_EQ(shortened.rfind(L"Quorbin: PriceDifferencePips=25 kept; Quorbin: ExpirationHours=12 kept; ", 0), 0u)
      << win32::Utf8FromWide(shortened);
  ASSERT_GE(shortened.size(), 3u);
  EXPECT_EQ(shortened.substr(shortened.size() - 3), L"...");
  // The chart itself keeps the change, whatever the label had to cut off.
  EXPECT_NE(ReadFileBytes(chart).find("\r\nVariousLot=0\r\n"), std::string::npos);
}

// The done page's texts, read across processes, as a user reads them.
class DonePageTest : public WizardTest {
 protected:
  // Folders long enough to be shortened on the page.
  const std::wstring longName = L"A broker's Meta Trader 4 terminal kept in a folder with a very long name";
  // The two names share a long beginning and differ in their last words, so a shortened path has
  // to keep its end to tell the terminals apart.
  std::wstring Provider() const { return temp / (longName + L" (signal provider)"); }
  std::wstring Processor() const { return temp / (longName + L" (signal processor)"); }

  // Runs after the base fixture's members exist, so temp is ready. LastName turns the full path
  // back into the name that MakeTerminal expects below temp.
  void SetUp() override {
    MakeTerminal(temp, LastName(Provider()), {{L"p1.chr", ChartProfile("EURUSD")}});
    MakeTerminal(temp, LastName(Processor()), {{L"q1.chr", ChartProfile("GBPUSD")}});
  }

  // Terminals started again belong to no test object: whatever they are, they end here.
  void TearDown() override {
    // The variable was set in the test process itself, so it would reach the programs started by
    // later tests.
    SetEnvironmentVariableW(L"TESSALINE_WATCH_LIMIT_MS", nullptr);
    for (const std::wstring& folder : {Provider(), Processor()}) {
      for (const installer::RunningTerminalProcess& found : installer::TerminalsRunningIn(folder)) {
        // Null when the process has ended since it was listed; there is nothing left to stop then.
        const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, found.processId));
        if (!process) continue;
        TerminateProcess(process.Get(), 1);
        // TerminateProcess returns before the process is gone. Waiting up to 5 seconds lets it
        // release its files before the fixture deletes the temporary folder.
        WaitForSingleObject(process.Get(), 5000);
      }
    }
  }

  // A terminal that closes when asked, loading `library` at each start when it is there.
  TerminalActing Acting(const std::wstring& library) const {
    // An empty library stands for a terminal that loads no expert. The starts are recorded in a
    // file outside both terminal folders.
    TerminalActing acting;
    acting.record = temp / L"starts.txt";
    acting.library = library;
    return acting;
  }

  // closeQuestions is the number of chosen terminals that run, from 0 to 2: each brings one
  // question, answered "Yes" here. A failed ASSERT leaves this method alone and not the test, so
  // callers wrap it in ASSERT_NO_FATAL_FAILURE.
  void InstallThroughTheWindow(WizardSession& wizard, int closeQuestions) const {
    wizard.NextToOptions();
    wizard.PickFolder(id::PickPatchBtn1, {LastName(Provider())});
    wizard.PickFolder(id::PickPathBtn2, {tempName, LastName(Processor())});
    ASSERT_EQ(Text(wizard.Control(id::ProcessorPath)), Processor());
    wizard.Click(id::NextBtn2);
    for (int i = 0; i < closeQuestions; ++i) wizard.Answer(true);
    ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
        << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  }

  // The test twin in the package's place, its watch after a run `milliseconds` long; empty when
  // it cannot be copied there.
  std::wstring TwinWatching(const wchar_t* milliseconds) const {
    // Set before the twin is started, as a new process gets its copy of the environment at its
    // start.
    SetEnvironmentVariableW(L"TESSALINE_WATCH_LIMIT_MS", milliseconds);
    const std::wstring twin = temp / L"package\\installer.exe";
    // FALSE lets the copy replace the package's installer.exe. The twin has to stand in that very
    // place, beside the Files folder that it installs from. The L"" in front makes the joined
    // literal wide.
    return CopyFileW(L"" INSTALLER_TWIN_EXE, twin.c_str(), FALSE) ? twin : std::wstring();
  }

  // What the page says the terminals have left, each folder as the page shortens it.
  static std::wstring Lines(const std::vector<installer::TerminalLeft>& terminals) {
    // The expected text comes from the installer's own function, so the comparison tells whether
    // the page shows the right state for each terminal, without repeating the wording here. Line
    // breaks stand between the lines and not after the last.
    std::wstring lines;
    for (const std::wstring& line : installer::WhatIsLeftOnThePage(terminals, 40)) {
      lines += (lines.empty() ? L"" : L"\r\n") + line;
    }
    return lines;
  }

  // Every control of the page lies inside it, and each label's text, wrapped as the label wraps
  // it in its font, needs no more height than the label has; labels with text do not overlap.
  static void ExpectPageFits(const WizardSession& wizard) {
    const HWND page = wizard.Control(id::Page3);
    const RECT pageBox = ClientRect(page);
    const win32::GdiObject formFont = toolkit::MakeFont(L"MS Sans Serif", 11);
    const win32::GdiObject arial19 = toolkit::MakeFont(L"Arial", 19);
    // Each label is paired with a font made here to match its own, because measuring with another
    // font would give other line breaks.
    const struct {
      int id;
      HFONT font;
    } labels[] = {{id::StartedLabel, toolkit::FontOf(formFont)}, {id::Label2, toolkit::FontOf(arial19)},
                  {id::KeptLabel, toolkit::FontOf(formFont)},    {id::WhatIsLeftLabel, toolkit::FontOf(formFont)},
                  {id::WarningLabel, toolkit::FontOf(formFont)}};
    const auto boxInPage = [page](HWND control) {
      RECT box = ScreenRect(control);
      // A RECT has the layout of two points, so one call turns both corners from screen into page
      // coordinates.
      MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&box), 2);
      return box;
    };
    std::vector<RECT> texts;
    const HDC dc = GetDC(nullptr);
    for (const auto& label : labels) {
      const HWND control = wizard.Control(label.id);
      const RECT box = boxInPage(control);
      // Checked for empty labels too; they are skipped from here on, as the stacked labels may
      // share their place while they have no text.
      EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= pageBox.right && box.bottom <= pageBox.bottom)
          << "control " << label.id;
      const std::wstring text = Text(control);
      if (text.empty()) continue;
      // The earlier font is put back after measuring, since a font must not be deleted while it is
      // selected into a device context.
      const HGDIOBJ before = SelectObject(dc, label.font);
      RECT needed{0, 0, box.right - box.left, 0};
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
                DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
      SelectObject(dc, before);
      EXPECT_LE(needed.bottom, box.bottom - box.top) << "control " << label.id << ": " << win32::Utf8FromWide(text);
      EXPECT_LE(needed.right, box.right - box.left) << "control " << label.id;
      // Compared with the labels before it and added afterwards, so each pair is checked once and
      // no box is compared with itself. Boxes that merely touch do not count as overlapping.
      for (const RECT& other : texts) {
        RECT both;
        EXPECT_FALSE(IntersectRect(&both, &box, &other)) << "control " << label.id << " overlaps another text";
      }
      texts.push_back(box);
    }
    ReleaseDC(nullptr, dc);
    const RECT close = boxInPage(wizard.Control(id::CloseBtn));
    EXPECT_TRUE(close.left >= 0 && close.top >= 0 && close.right <= pageBox.right && close.bottom <= pageBox.bottom);
    for (const RECT& text : texts) {
      RECT both;
      EXPECT_FALSE(IntersectRect(&both, &close, &text)) << "a text lies under Close";
    }
  }
};

// Terminals that were closed throughout: each is to be started, with AutoTrading and DLL imports
// for its expert; nothing is watched.
TEST_F(DonePageTest, TerminalsNotRunningAreToBeStartedWithTheirExpertsAllowed) {
  // No terminal runs, so no question appears and the count of answers is 0. The shipped program
  // can be used, as there is no watch to wait for.
  WizardSession wizard(exe, temp.Path());
  ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(wizard, 0));
  using installer::TerminalAfterRun;
  EXPECT_EQ(Text(wizard.Control(id::WhatIsLeftLabel)),
            Lines({{installer::Side::Provider, Provider(), TerminalAfterRun::NotRunning},
                   {installer::Side::Processor, Processor(), TerminalAfterRun::NotRunning}}));
  // The shortened path keeps its end, "(signal processor)", the part in which the two folders
  // differ.
  EXPECT_NE(Text(wizard.Control(id::WhatIsLeftLabel)).find(L"... (signal processor)\", switch on AutoTrading"),
            std::wstring::npos);
  ExpectPageFits(wizard);
  wizard.Click(id::CloseBtn);
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}

// Both terminals closed for the run and started again: the processor loads its expert's library
// from its own folder and runs; the provider loads nothing and gets the advice. The test twin
// watches for 4 seconds.
TEST_F(DonePageTest, TerminalsStartedAgainAreWatchedRunsOrTheAdvice) {
  const std::wstring twin = TwinWatching(L"4000");
  ASSERT_FALSE(twin.empty());
  const RunningTerminal provider(Provider(), Acting(L""));
  // Quorbin.dll is not there when this terminal first starts, so it loads nothing. The
  // installation puts the file in place, and the terminal loads it when it is started again; that
  // is what the watch has to notice.
  const RunningTerminal processor(Processor(), Acting(Processor() + L"\\experts\\Libraries\\Quorbin.dll"));
  WizardSession wizard(twin, temp.Path());
  ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(wizard, 2));
  const HWND left = wizard.Control(id::WhatIsLeftLabel);
  // The limit of 4000 milliseconds appears as 4 seconds. This text is gone once the watch ends, so
  // it is looked for during the first 3 seconds after the page appears.
  EXPECT_TRUE(WaitUntil([&] { return Text(left) == installer::messages::WaitingForExperts(4); }, Milliseconds{3000}));
  using installer::TerminalAfterRun;
  // The two terminals end in different states, so mixing up the sides would be noticed.
  const std::wstring expected = Lines({{installer::Side::Provider, Provider(), TerminalAfterRun::ExpertNotSeen},
                                       {installer::Side::Processor, Processor(), TerminalAfterRun::ExpertRuns}});
  ASSERT_TRUE(WaitUntil([&] { return Text(left) == expected; }, Milliseconds{20000})) << win32::Utf8FromWide(Text(left));
  EXPECT_EQ(wizard.Focused(), wizard.Control(id::CloseBtn));
  wizard.Click(id::CloseBtn);
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}

// The same, neither expert seen: the longest the page gets still fits, the terminals started
// again above it included.
TEST_F(DonePageTest, TwoAdvicesFitThePage) {
  // Neither expert will be seen, so the watch runs its full length; one second keeps that short.
  const std::wstring twin = TwinWatching(L"1000");
  ASSERT_FALSE(twin.empty());
  const RunningTerminal provider(Provider(), Acting(L""));
  const RunningTerminal processor(Processor(), Acting(L""));
  WizardSession wizard(twin, temp.Path());
  ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(wizard, 2));
  using installer::TerminalAfterRun;
  const std::wstring expected = Lines({{installer::Side::Provider, Provider(), TerminalAfterRun::ExpertNotSeen},
                                       {installer::Side::Processor, Processor(), TerminalAfterRun::ExpertNotSeen}});
  const HWND left = wizard.Control(id::WhatIsLeftLabel);
  ASSERT_TRUE(WaitUntil([&] { return Text(left) == expected; }, Milliseconds{20000})) << win32::Utf8FromWide(Text(left));
  ExpectPageFits(wizard);
}

// Everything page 3 can say at once: both terminals started again from long folders, the trader's
// flags and inputs kept, neither expert seen, and the warning that Tessaline could not be put in
// the list of installed programs. The page words it shorter until it fits above "Close"; the
// warning and what to check stay whole.
TEST_F(DonePageTest, EverythingAtOnceStillFitsThePage) {
  {
    // Installs once with both terminals closed, so that the processor's chart holds a block to
    // edit. The braces end this session before the second one starts.
    WizardSession first(exe, temp.Path());
    ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(first, 0));
    first.Click(id::CloseBtn);
    ASSERT_EQ(first.Program().WaitForExit(), std::optional<DWORD>(0));
  }
  const std::wstring chart = Processor() + L"\\Profiles\\Default\\q1.chr";
  // The first pair states its type, and the bare braces after it take it over. The flags and four
  // inputs are changed, so the label has more to say than it can hold.
  for (const auto& [preset, traders] : {std::pair{"flags=343", "flags=351"}, {"LotSize=0.10000000", "LotSize=0.50000000"},
                                        {"PriceDifferencePips=15", "PriceDifferencePips=25"},
                                        {"ExpirationHours=1", "ExpirationHours=12"}, {"NumberOfTries=10", "NumberOfTries=3"}}) {
    ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, preset, traders));
  }
  // A folder in the uninstaller copy's place: the entry cannot be completed.
  ForgetInstalledPrograms();
  const std::wstring copy = UninstallerCopy();
  // CreateDirectoryW makes one level at a time, so the parent comes first, and it may be there
  // already. The folder after it must be new: a file cannot be copied over a folder of the same
  // name.
  ASSERT_TRUE(CreateDirectoryW(copy.substr(0, copy.rfind(L'\\')).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CreateDirectoryW(copy.c_str(), nullptr));
  // Frees the place even when a failed ASSERT leaves the test early. Declared before the terminals
  // and the wizard, it is destroyed after them.
  struct CopyPlaceFreed {
    std::wstring copy;
    ~CopyPlaceFreed() {
      RemoveDirectoryW(copy.c_str());
      ForgetInstalledPrograms();
    }
  } freed{copy};

  const std::wstring twin = TwinWatching(L"1000");
  ASSERT_FALSE(twin.empty());
  const RunningTerminal provider(Provider(), Acting(L""));
  const RunningTerminal processor(Processor(), Acting(L""));
  WizardSession wizard(twin, temp.Path());
  ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(wizard, 2));
  const HWND left = wizard.Control(id::WhatIsLeftLabel);
  // The checks to make appear when the watch has ended without an expert, so finding them also
  // means that the page has its final text.
  ASSERT_TRUE(WaitUntil([&] { return Text(left).find(installer::messages::ExpertsNotSeenChecks()) != std::wstring::npos; },
                        Milliseconds{20000}))
      << win32::Utf8FromWide(Text(left));
  // Compared in part, as the page picks a shorter wording to make room.
  EXPECT_NE(Text(left).find(L"Vantrel not seen yet in"), std::wstring::npos) << win32::Utf8FromWide(Text(left));
  EXPECT_NE(Text(left).find(L"Quorbin not seen yet in"), std::wstring::npos) << win32::Utf8FromWide(Text(left));
  const std::wstring warning = Text(wizard.Control(id::WarningLabel));
  // The beginning is fixed; after the colon comes the reason, which is left open here.
  EXPECT_EQ(warning.rfind(L"Both terminals are installed, but Tessaline is not in the list of installed programs: ", 0), 0u)
      << win32::Utf8FromWide(warning);
  EXPECT_EQ(Text(wizard.Control(id::KeptLabel)).rfind(L"Quorbin: flags=351 kept; ", 0), 0u)
      << win32::Utf8FromWide(Text(wizard.Control(id::KeptLabel)));
  ExpectPageFits(wizard);
  wizard.Click(id::CloseBtn);
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}

// "Close" during the watch leaves at once: the shipped minute is not waited out.
TEST_F(DonePageTest, CloseDuringTheWatchEndsTheProgram) {
  // The provider stays closed, so there is one question to answer and one terminal to watch.
  const RunningTerminal processor(Processor(), Acting(L""));
  WizardSession wizard(exe, temp.Path());
  ASSERT_NO_FATAL_FAILURE(InstallThroughTheWindow(wizard, 1));
  const HWND left = wizard.Control(id::WhatIsLeftLabel);
  // 60 seconds is the limit of the shipped program, which is used here on purpose instead of the
  // twin: a short watch could end by itself and hide a "Close" that waits.
  ASSERT_TRUE(WaitUntil([&] { return Text(left) == installer::messages::WaitingForExperts(60); }, Milliseconds{5000}));
  ExpectPageFits(wizard);
  wizard.Click(id::CloseBtn);
  // Ten seconds are well below the 60 of the watch, so an exit within them shows that the watch
  // was cut short.
  EXPECT_EQ(wizard.Program().WaitForExit(Milliseconds{10000}), std::optional<DWORD>(0));
}

}  // namespace
