// The wizard on folders in any script and at any depth, picked through its folder dialog.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "application_data.h"
#include "core/expert_block.h"
#include "installation_checks.h"
#include "resources/control_ids.h"
#include "temp_folder.h"
#include "terminal_folders.h"
#include "terminals/data_folders.h"
#include "unicode_scene.h"
#include "win32/wide_text.h"
#include "wizard_session.h"

using namespace windriver;
namespace id = MainFormIds;

namespace {

using AnyScriptWizardTest = UnicodeSceneTest;

// The processor is today's kind: its data folder lies in the application data of a user Иван.
TEST_F(AnyScriptWizardTest, InstallsThroughFoldersNamedInAnyScript) {
  const std::wstring applicationData = temp / L"Иван\\AppData\\Roaming";
  temp.MakeFolder(L"Иван\\AppData\\Roaming");
  const RedirectedApplicationData redirected(applicationData);
  ASSERT_EQ(installer::RoamingApplicationDataFolder(), applicationData);
  const std::wstring data = MakeInstalledProcessor(applicationData);

  ASSERT_NO_FATAL_FAILURE(InstallThroughWizard());

  ExpectPackageCopied(ClassicProgramFolders(Provider()), DataFolderProgramFolders(data));
  // The code page cannot spell the data folder: both blocks name the queue folder by its short path.
  const std::optional<std::string> queue = win32::AnsiFromWide(ShortPath(data) + L"\\MQL4\\Files");
  ASSERT_TRUE(queue);
  EXPECT_EQ(ReadFileBytes(Provider() + L"\\Profiles\\Default\\图表.chr"),
            WithBlock(kProviderChart, installer::ProviderExpertBlock(*queue)));
  EXPECT_EQ(ReadFileBytes(Provider() + L"\\Profiles\\Default\\chart02.chr"), ChartProfile("GBPUSD"));
  EXPECT_EQ(ReadFileBytes(data + L"\\profiles\\default\\график.chr"),
            WithBlock(kProcessorChart, installer::ProcessorExpertBlock(*queue)));
}

TEST(DeepFolderWizardTest, InstallsIntoATerminalPastThreeHundredCharacters) {
  const TempFolder temp;
  const std::wstring exe = MakePackage(temp);
  const std::wstring provider = MakeTerminal(temp, L"provider", {{L"p1.chr", ChartProfile("EURUSD")}});
  // Folder after folder, each opened in the dialog, until the terminal lies past 300 characters.
  std::vector<std::wstring> rows{temp.Path().substr(temp.Path().rfind(L'\\') + 1)};
  std::wstring relative;
  for (int level = 1; (temp / (relative + L"terminal")).size() < 300; ++level) {
    const std::wstring name = L"level " + std::to_wstring(level) + L" down";
    rows.push_back(name);
    relative += name + L"\\";
  }
  rows.push_back(L"terminal");
  const std::wstring processor = MakeTerminal(temp, relative + L"terminal", {{L"q1.chr", ChartProfile("GBPUSD")}});

  WizardSession wizard(exe, temp.Path());
  wizard.NextToOptions();
  wizard.PickFolder(id::PickPatchBtn1, {L"provider"});
  wizard.PickFolder(id::PickPathBtn2, rows);
  EXPECT_EQ(Text(wizard.Control(id::ProcessorPath)), processor);
  ASSERT_EQ(ComboItems(wizard.Control(id::ChartList2)), std::vector<std::wstring>{L"GBPUSD (q1)"});

  wizard.Click(id::NextBtn2);
  ASSERT_TRUE(WaitUntil([&] { return wizard.PageShown(id::Page3); }))
      << (wizard.MessageShowing() ? wizard.TakeMessage().text : L"");
  ExpectPackageCopied(ClassicProgramFolders(provider), ClassicProgramFolders(processor));
  // Too deep for the library's plain calls as written: the blocks name it by its short path.
  const std::string queue = win32::Utf8FromWide(ShortPath(processor)) + "\\Experts\\Files";  // ASCII throughout
  ASSERT_LT(queue.size(), (processor + L"\\Experts\\Files").size());
  EXPECT_EQ(ReadFileBytes(provider + L"\\Profiles\\Default\\p1.chr"),
            WithBlock(ChartProfile("EURUSD"), installer::ProviderExpertBlock(queue)));
  EXPECT_EQ(ReadFileBytes(processor + L"\\Profiles\\Default\\q1.chr"),
            WithBlock(ChartProfile("GBPUSD"), installer::ProcessorExpertBlock(queue)));
}

}  // namespace
