/*
 * Lays out a scene whose folder and chart names mix Cyrillic and Chinese, so no single ANSI code
 * page can hold them all, and drives the wizard through a whole installation on it. SetUp makes
 * the package, the start folder and the provider; a test then chooses the processor's form,
 * portable or installed with a separate data folder, before it runs anything. The wizard's walk
 * expects exactly these names and charts, so a change to the scene has to be made in both places.
 */
#include "unicode_scene.h"

#include <vector>

#include "resources/control_ids.h"
#include "terminal_folders.h"
#include "utf16_text.h"
#include "wizard_session.h"

using namespace windriver;
namespace id = MainFormIds;
namespace dlg = SelectDirFrmIds;

// Built before main runs, which works because ChartProfile uses nothing but its argument and
// literals. Were it to rely on a global of another file, that global might not be initialised yet.
const std::string UnicodeSceneTest::kProviderChart = ChartProfile("EURUSD");
const std::string UnicodeSceneTest::kProcessorChart = ChartProfile("USDJPY");

void UnicodeSceneTest::SetUp() {
  CodePage1252Test::SetUp();
  // The base's skip does not end this function, and without this line the scene would be built for
  // a test that will not run.
  if (IsSkipped()) return;
  exe = MakePackage(temp, L"Загрузки\\张伟\\package");
  temp.MakeFolder(L"Рабочий стол\\工作");
  MakeProvider();
}

// Kept apart from SetUp's other steps so that a test can make the provider again after moving the
// terminals aside. Two charts give the wizard a real choice.
void UnicodeSceneTest::MakeProvider() const {
  MakeTerminal(temp, L"Мои терминалы\\交易终端",
               {{L"图表.chr", kProviderChart}, {L"chart02.chr", ChartProfile("GBPUSD")}});
}

void UnicodeSceneTest::MakePortableProcessor() const {
  for (const wchar_t* folder : {L"MQL4\\Experts", L"MQL4\\Libraries", L"MQL4\\Files"}) {
    temp.MakeFolder(L"Мои терминалы\\Классик\\" + std::wstring(folder));
  }
  temp.WriteFile(L"Мои терминалы\\Классик\\profiles\\default\\график.chr", kProcessorChart);
}

// The program folder gets only terminal.exe; everything else goes to the data folder, which is
// returned. The application data folder must lie below the temp folder, because its path is cut to
// a relative one by length.
std::wstring UnicodeSceneTest::MakeInstalledProcessor(const std::wstring& applicationData) const {
  temp.WriteFile(L"Мои терминалы\\Классик\\terminal.exe", "MZ");
  const std::wstring data = applicationData + L"\\MetaQuotes\\Terminal\\9D3B54E18F6A4C2B8E7D0A1F2C3B4A59";
  const std::wstring relative = data.substr(temp.Path().size() + 1);
  for (const wchar_t* folder : {L"\\MQL4\\Experts", L"\\MQL4\\Libraries", L"\\MQL4\\Files"}) {
    temp.MakeFolder(relative + folder);
  }
  temp.WriteFile(relative + L"\\origin.txt", Utf16LEWithMark(Processor()));
  temp.WriteFile(relative + L"\\profiles\\default\\график.chr", kProcessorChart);
  return data;
}

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void UnicodeSceneTest::InstallThroughWizard() const {
  const std::wstring tempName = temp.Path().substr(temp.Path().rfind(L'\\') + 1);
  WizardSession wizard(exe, StartFolder());
  wizard.NextToOptions();

  // The dialog opens in the start folder; every row shows its name as written.
  wizard.OpenFolderDialog(id::PickPatchBtn1);
  std::vector<std::wstring> rows = wizard.FolderRows();
  // The rows above these depend on where the computer keeps its temp folder, so only the last
  // three are compared, and there must be three before stepping back from the end.
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(std::vector<std::wstring>(rows.end() - 3, rows.end()),
            (std::vector<std::wstring>{tempName, L"Рабочий стол", L"工作"}));
  wizard.OpenRow(tempName);
  wizard.OpenRow(L"Мои терминалы");
  rows = wizard.FolderRows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(std::vector<std::wstring>(rows.end() - 2, rows.end()), (std::vector<std::wstring>{L"Классик", L"交易终端"}));
  wizard.OpenRow(L"交易终端");
  wizard.CloseFolderDialog(dlg::SelectBtn);
  EXPECT_EQ(Text(wizard.Control(id::ProviderPath)), Provider());

  const HWND providerCharts = wizard.Control(id::ChartList1);
  // The wanted chart is second in the list, which is why a single press of the down key reaches it
  // below.
  ASSERT_EQ(ComboItems(providerCharts), (std::vector<std::wstring>{L"GBPUSD (chart02)", L"EURUSD (图表)"}));
  Click(providerCharts);
  PressKey(providerCharts, VK_DOWN);
  PressKey(providerCharts, VK_RETURN);
  ASSERT_EQ(ComboSelectedText(providerCharts), L"EURUSD (图表)");

  // The dialog kept the provider open.
  wizard.PickFolder(id::PickPathBtn2, {L"Мои терминалы", L"Классик"});
  EXPECT_EQ(Text(wizard.Control(id::ProcessorPath)), Processor());
  ASSERT_EQ(ComboItems(wizard.Control(id::ChartList2)), std::vector<std::wstring>{L"USDJPY (график)"});

  wizard.Click(id::NextBtn2);
  // The text of a message box is fetched only when the wait fails, and then says why the wizard
  // refused.
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
      << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  wizard.Click(id::CloseBtn);
  // The program has to be gone before the caller moves or reads the terminals' folders.
  EXPECT_EQ(wizard.Program().WaitForExit(), std::optional<DWORD>(0));
}
