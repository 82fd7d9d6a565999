// One installation whose package, both terminals and a chart are named in scripts that code page
// 1252 lacks: a classic terminal 交易终端, and an installation folder Классик whose data folder lies
// in the application data of a user Иван.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "code_page_1252.h"
#include "core/expert_block.h"
#include "file_checks.h"
#include "files/file_identity.h"
#include "files/install_error.h"
#include "files/profile_file.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"
#include "terminals/chart_listing.h"
#include "terminals/queue_folder_text.h"
#include "terminals/terminal_resolution.h"
#include "utf16_text.h"

namespace installer {
namespace {

// The same on every run although the temporary path differs: what ties this folder to its
// installation is the origin.txt that SetUp writes.
constexpr wchar_t kDataFolderId[] = L"9D3B54E18F6A4C2B8E7D0A1F2C3B4A59";

// The expected profile after a run: the block goes in front of the last "</chart>", after a line
// break of its own. The profile must have that tag, since insert throws at npos.
std::string WithBlock(std::string profile, const Lines& block) {
  profile.insert(profile.rfind("</chart>"), "\r\n" + JoinLines(block));
  return profile;
}

// The value of the first line starting with `key`, "" when none does.
std::string ValueOf(const std::string& bytes, const std::string& key) {
  // The line break before the key keeps a match inside another line out, and also means that the
  // very first line of the text is never found.
  const std::size_t at = bytes.find("\r\n" + key);
  if (at == std::string::npos) return "";
  // For "\r\nDestinationDir=C:\\Q\r\n" the match is at 0, the value starts at 0 + 2 + 15 = 17 and
  // the next line break is at 21, which leaves the 4 characters of C:\Q. Without a closing line
  // break the count is huge and substr stops at the end of the text.
  const std::size_t from = at + 2 + key.size();
  return bytes.substr(from, bytes.find("\r\n", from) - from);
}

// Lays out the package and both terminals anew for each test. The path helpers below are the one
// place that spells the folders, and the tests build their inputs and expectations from them.
class UnicodeInstallationTest : public CodePage1252Test {
 protected:
  void SetUp() override {
    CodePage1252Test::SetUp();
    // A skip in the base SetUp returns from that function alone, so without this check the layout
    // would still be made.
    if (IsSkipped()) return;
    // Each file holds its own name, so a copy's content tells which package file it came from.
    for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
      temp_.WriteFile(L"Загрузки\\张伟\\setup\\Files\\" + std::wstring(file), Ansi(file));
    }
    temp_.MakeFolder(L"交易终端\\Experts\\Libraries");
    // The old Vantrel block must be gone after a run that picks this chart, while chart02 has no
    // block and must stay byte for byte the same.
    temp_.WriteFile(L"交易终端\\Profiles\\Default\\图表.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    temp_.WriteFile(L"交易终端\\Profiles\\Default\\chart02.chr", RealisticProfile("GBPUSD", 2));

    temp_.WriteFile(L"Классик\\terminal.exe", "MZ");
    // TempFolder's writers take paths relative to it, so the temporary path and the backslash
    // after it (the + 1) are cut off.
    const std::wstring data = DataFolder().substr(temp_.Path().size() + 1);
    temp_.MakeFolder(data + L"\\MQL4\\Experts");
    temp_.MakeFolder(data + L"\\MQL4\\Libraries");
    temp_.MakeFolder(data + L"\\MQL4\\Files");
    // UTF-16 with its mark keeps the Cyrillic path that an 8-bit text in code page 1252 would
    // lose.
    temp_.WriteFile(data + L"\\origin.txt", Utf16LEWithMark(Installation()));
    temp_.WriteFile(data + L"\\profiles\\default\\chart01.chr", RealisticProfile("USDJPY", 2, OldExpertBlock("Quorbin")));
  }

  // The folder above Files: the run is given this one, though the package files lie one level
  // deeper.
  std::wstring Package() const { return temp_ / L"Загрузки\\张伟\\setup"; }
  std::wstring Provider() const { return temp_ / L"交易终端"; }
  std::wstring ProviderChart(const std::wstring& name) const { return Provider() + L"\\Profiles\\Default\\" + name; }
  std::wstring Installation() const { return temp_ / L"Классик"; }
  // Handed to ResolveTerminal by the first test, so that the lookup does not depend on the real
  // user's folders.
  std::wstring ApplicationData() const { return temp_ / L"Иван\\AppData\\Roaming"; }
  std::wstring DataFolder() const { return ApplicationData() + L"\\MetaQuotes\\Terminal\\" + kDataFolderId; }
  std::wstring ProcessorChart(const std::wstring& name) const { return DataFolder() + L"\\profiles\\default\\" + name; }

  TempFolder temp_;
};

TEST_F(UnicodeInstallationTest, FoldersResolveThroughTheGivenApplicationData) {
  const std::optional<Terminal> byInstallation = ResolveTerminal(Installation(), ApplicationData());
  ASSERT_TRUE(byInstallation);
  EXPECT_EQ(byInstallation->layout, TerminalLayout::DataFolder);
  EXPECT_EQ(byInstallation->installationFolder, Installation());
  EXPECT_EQ(byInstallation->dataFolder, DataFolder());

  // Chosen as it is, the data folder names its installation folder in UTF-16.
  const std::optional<Terminal> byDataFolder = ResolveTerminal(DataFolder(), ApplicationData());
  ASSERT_TRUE(byDataFolder);
  EXPECT_EQ(byDataFolder->installationFolder, Installation());
  // Whichever of its two folders is chosen, the terminal must count as one and the same.
  EXPECT_TRUE(SameTerminalFolder(*byInstallation, *byDataFolder));

  const std::optional<Terminal> provider = ResolveTerminal(Provider(), ApplicationData());
  ASSERT_TRUE(provider);
  EXPECT_EQ(provider->layout, TerminalLayout::Classic);
  EXPECT_EQ(provider->dataFolder, Provider());
  EXPECT_FALSE(SameTerminalFolder(*provider, *byInstallation));
}

// The run resolves roots through the application data of the Windows user. The processor is
// chosen by its data folder, which resolves without it: every path the run touches is the same.
TEST_F(UnicodeInstallationTest, RunCopiesEditsAndNamesTheQueueFolderByItsShortPath) {
  // A set, because the order of the listing does not matter here. The "|" cannot occur in a
  // Windows file name, so it parts the entry from the name without doubt.
  std::set<std::wstring> listed;
  ListCharts(TerminalAt(Provider()), [&](const ChartChoice& choice) {
    listed.insert(choice.entry + L"|" + choice.profileFileName);
  });
  EXPECT_EQ(listed, (std::set<std::wstring>{L"EURUSD (图表)|图表.chr", L"GBPUSD (chart02)|chart02.chr"}));

  InstallationInputs inputs;
  inputs.providerRoot = Provider();
  inputs.processorRoot = DataFolder();
  // Both "chart wanted" flags keep their default of true, so naming the files is enough to choose
  // the charts.
  inputs.providerChartFile = L"图表.chr";
  inputs.processorChartFile = L"chart01.chr";
  ASSERT_EQ(InstallationMessage(inputs, Package()), L"");

  const struct {
    std::wstring target;
    const char* content;
  } copies[] = {
      {Provider() + L"\\experts\\Vantrel.ex4", "Vantrel.ex4"},
      {Provider() + L"\\experts\\Libraries\\Vantrel.dll", "Vantrel.dll"},
      {Provider() + L"\\experts\\Libraries\\StdLib.ex4", "StdLib.ex4"},
      {DataFolder() + L"\\MQL4\\Experts\\Quorbin.ex4", "Quorbin.ex4"},
      {DataFolder() + L"\\MQL4\\Libraries\\Quorbin.dll", "Quorbin.dll"},
      {DataFolder() + L"\\MQL4\\Libraries\\StdLib.ex4", "StdLib.ex4"},
  };
  // The targets say "experts" where the fixture made "Experts": Windows file names ignore case.
  // StdLib.ex4 is expected in both terminals.
  for (const auto& copy : copies) EXPECT_EQ(ReadFileBytes(copy.target), copy.content) << copy.target;

  // The queue folder as both blocks name it: 8-bit text that opens the data folder's MQL4\Files.
  ASSERT_FALSE(win32::AnsiFromWide(DataFolder())) << "the data folder's name fits the code page as it is";
  const std::string provided = ReadFileBytes(ProviderChart(L"图表.chr"));
  const std::string queue = ValueOf(provided, "DestinationDir=");
  ASSERT_FALSE(queue.empty());
  // A "?" is what a conversion to the code page commonly leaves for a letter it lacks, and no
  // Windows path can hold one.
  EXPECT_EQ(queue.find('?'), std::string::npos) << queue;
  const std::optional<std::wstring> queueWide = win32::WideFromCodePage(queue, 1252);
  ASSERT_TRUE(queueWide) << queue;
  // The tail has 11 characters, 5 for \MQL4 and 6 for \Files. Both names already fit the 8.3 form,
  // so shortening the path leaves them as they are.
  EXPECT_EQ(queueWide->substr(queueWide->size() - 11), L"\\MQL4\\Files");
  // The 8-bit call opens the text as a program without wide paths would.
  const DWORD attributes = GetFileAttributesA(queue.c_str());
  // This check must come first: the invalid value has every bit set, so the directory test below
  // would pass on it.
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES) << queue;
  EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << queue;
  // The short text and the long path differ as strings, so the folders are compared by identity.
  // The assertion before the comparison matters, as two empty optionals would be equal.
  const std::optional<FileIdentity> byQueueText = IdentityOf(*queueWide);
  ASSERT_TRUE(byQueueText);
  EXPECT_EQ(byQueueText, IdentityOf(DataFolder() + L"\\MQL4\\Files"));

  // The whole file is compared, so the old block must be gone and nothing else changed. The queue
  // text was read from this very file, so the checks above are what prove it right; the
  // processor's chart below then proves that both blocks hold the same text.
  EXPECT_EQ(provided, WithBlock(RealisticProfile("EURUSD", 2), WithOldFlags(ProviderExpertBlock(queue))));
  EXPECT_EQ(ReadFileBytes(ProviderChart(L"chart02.chr")), RealisticProfile("GBPUSD", 2));
  EXPECT_EQ(ReadFileBytes(ProcessorChart(L"chart01.chr")),
            WithBlock(RealisticProfile("USDJPY", 2), WithOldFlags(ProcessorExpertBlock(queue))));
  // Two charts in the provider's profile and one in the processor's, as SetUp wrote them.
  EXPECT_EQ(CountEntries(Provider() + L"\\Profiles\\Default"), 2) << "a temporary file was left behind";
  EXPECT_EQ(CountEntries(DataFolder() + L"\\profiles\\default"), 1) << "a temporary file was left behind";
}

// The data folder exists before a run; its MQL4\Files may not yet, and still has a text that will open it.
TEST_F(UnicodeInstallationTest, QueueFolderNotYetMadeIsWrittenByTheDataFoldersShortPath) {
  // RemoveDirectoryW takes only an empty folder, which the fixture leaves here.
  ASSERT_TRUE(RemoveDirectoryW((DataFolder() + L"\\MQL4\\Files").c_str()));
  // Asked for while the folder is missing. A folder that does not exist has no short name to look
  // up, so the text has to come from the data folder, which does.
  const std::string queue = QueueFolderProfileText(TerminalAt(DataFolder()));
  EXPECT_EQ(queue.find('?'), std::string::npos) << queue;
  // Made only now, to show that the text written earlier opens the folder once it appears.
  temp_.MakeFolder(DataFolder().substr(temp_.Path().size() + 1) + L"\\MQL4\\Files");
  const std::optional<FileIdentity> byQueueText = IdentityOf(win32::WideFromAnsi(queue));
  ASSERT_TRUE(byQueueText) << queue;
  EXPECT_EQ(byQueueText, IdentityOf(DataFolder() + L"\\MQL4\\Files"));
}

// Messages keep every letter of the path: Message() in UTF-16, what() in UTF-8.
TEST_F(UnicodeInstallationTest, ErrorNamesTheProfileInItsOwnLetters) {
  // SetUp makes the folder but not this file, so the system's error is "file not found" and not
  // "path not found".
  const std::wstring missing = ProviderChart(L"图表二.chr");
  try {
    ReadProfile(missing);
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message(), L"Cannot open file \"" + missing + L"\". " + SystemErrorText(ERROR_FILE_NOT_FOUND));
    const std::string what = error.what();
    // The u8 prefix keeps the literal in UTF-8 whatever character set the compiler uses for plain
    // strings. The closing quote in the searched text pins the end of the path, so a cut name
    // would not match.
    EXPECT_NE(what.find(win32::Utf8FromWide(temp_.Path()) + u8"\\交易终端\\Profiles\\Default\\图表二.chr\""), std::string::npos)
        << what;
  }
}

}  // namespace
}  // namespace installer
