// One whole run on today's terminals: a portable provider and a processor whose data folder lies
// in the user's application data, checked byte for byte on disk.

#include <gtest/gtest.h>

#include "core/expert_block.h"
#include "file_checks.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "temp_folder.h"
#include "terminals/data_folders.h"
#include "utf16_text.h"

namespace installer {
namespace {

TEST(DataFolderInstallation, CopiesEditsAndQueueFolderGoToTheDataFolders) {
  TempFolder temp;
  // The processor's data folder is where a terminal keeps it: in this user's application data.
  const std::wstring appData = RoamingApplicationDataFolder();
  // An empty path would put the data folder below \MetaQuotes\Terminal at the root of the current
  // drive, so the test stops here.
  ASSERT_FALSE(appData.empty());
  const TempFolder dataFolder(appData + L"\\MetaQuotes\\Terminal");

  const std::wstring provider = temp / L"Portable MT4";
  const std::wstring installation = temp / L"Program Files\\Processor MT4";
  const std::wstring data = dataFolder.Path();
  temp.MakeFolder(L"Portable MT4\\MQL4\\Experts");
  temp.MakeFolder(L"Portable MT4\\MQL4\\Libraries");
  // terminal.exe is the one entry made in the installation folder; the count after the run relies
  // on that.
  temp.WriteFile(L"Program Files\\Processor MT4\\terminal.exe", "MZ");
  dataFolder.MakeFolder(L"MQL4\\Experts");
  dataFolder.MakeFolder(L"MQL4\\Libraries");
  dataFolder.MakeFolder(L"MQL4\\Files");
  // The inputs name only the installation folder, so this text is what ties the data folder to it.
  dataFolder.WriteFile(L"origin.txt", Utf16LEWithMark(installation));
  // Each package file holds its own name, so a copy that lands under another file's name fails the
  // byte check.
  for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
    temp.WriteFile(L"setup\\Files\\" + std::wstring(file), Ansi(file));
  }
  const auto providerChart = [&](const std::wstring& name) { return provider + L"\\profiles\\default\\" + name; };
  const auto processorChart = [&](const std::wstring& name) { return data + L"\\profiles\\default\\" + name; };
  // The provider's old Vantrel block stands on chart01 while chart02 is the chosen chart: the run
  // has to clear one file and append to the other. On the processor's side the chosen chart01 has
  // its own old block to be replaced, and chart02 holds a Vantrel block that must go without a
  // successor.
  temp.WriteFile(L"Portable MT4\\profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
  temp.WriteFile(L"Portable MT4\\profiles\\default\\chart02.chr", RealisticProfile("GBPUSD", 2));
  dataFolder.WriteFile(L"profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Quorbin")));
  dataFolder.WriteFile(L"profiles\\default\\chart02.chr", RealisticProfile("USDJPY", 2, OldExpertBlock("Vantrel")));

  InstallationInputs inputs;
  inputs.providerRoot = provider;
  inputs.processorRoot = installation;
  inputs.providerChartFile = L"chart02.chr";
  inputs.processorChartFile = L"chart01.chr";
  // An empty message means the run succeeded; after a failure the checks below would say nothing
  // useful.
  ASSERT_EQ(InstallationMessage(inputs, temp / L"setup"), L"");

  const struct {
    std::wstring target;
    const char* content;
  } copies[] = {
      {provider + L"\\MQL4\\Experts\\Vantrel.ex4", "Vantrel.ex4"},
      {provider + L"\\MQL4\\Libraries\\Vantrel.dll", "Vantrel.dll"},
      {provider + L"\\MQL4\\Libraries\\StdLib.ex4", "StdLib.ex4"},
      {data + L"\\MQL4\\Experts\\Quorbin.ex4", "Quorbin.ex4"},
      {data + L"\\MQL4\\Libraries\\Quorbin.dll", "Quorbin.dll"},
      {data + L"\\MQL4\\Libraries\\StdLib.ex4", "StdLib.ex4"},
  };
  // StdLib.ex4 is expected in both terminals, the experts and their libraries only on their own
  // side.
  for (const auto& copy : copies) EXPECT_EQ(ReadFileBytes(copy.target), copy.content) << copy.target;
  EXPECT_EQ(CountEntries(installation), 1) << "the installation folder keeps only terminal.exe";

  // Both blocks name the queue folder in the data folder, not in the installation folder.
  const std::string queue = Ansi(data + L"\\MQL4\\Files");
  // Builds the expected chart: an empty line and the block go in before the last </chart>. The
  // profile must hold that tag, since insert throws at npos.
  const auto withBlock = [](std::string profile, const Lines& block) {
    profile.insert(profile.rfind("</chart>"), "\r\n" + JoinLines(block));
    return profile;
  };
  // The whole file is compared, so a leftover empty line or a changed byte elsewhere in the chart
  // fails too.
  EXPECT_EQ(ReadFileBytes(providerChart(L"chart01.chr")), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(ReadFileBytes(providerChart(L"chart02.chr")),
            withBlock(RealisticProfile("GBPUSD", 2), WithOldFlags(ProviderExpertBlock(queue))));
  EXPECT_EQ(ReadFileBytes(processorChart(L"chart01.chr")),
            withBlock(RealisticProfile("EURUSD", 2), WithOldFlags(ProcessorExpertBlock(queue))));
  EXPECT_EQ(ReadFileBytes(processorChart(L"chart02.chr")), RealisticProfile("USDJPY", 2));
}

}  // namespace
}  // namespace installer
