// One whole run on today's terminals: a portable provider and a processor whose data folder lies
// in the user's application data, checked byte for byte on disk.

#include <gtest/gtest.h>

#include "core/expert_block.h"
#include "core/terminal_layout.h"
#include "file_checks.h"
#include "files/data_folders.h"
#include "files/installation.h"
#include "files/install_error.h"
#include "realistic_profile.h"
#include "temp_folder.h"
#include "utf16_text.h"

namespace installer {
namespace {

TEST(DataFolderInstallation, CopiesEditsAndQueueFolderGoToTheDataFolders) {
  TempFolder temp;
  // The processor's data folder is where a terminal keeps it: in this user's application data.
  const std::string appData = RoamingApplicationDataFolder();
  ASSERT_FALSE(appData.empty());
  // It has to lie in the real application data, because InstallIntoTerminals takes no other folder
  // to search.
  const TempFolder dataFolder(appData + "\\MetaQuotes\\Terminal");

  const std::string provider = temp / "Portable MT4";
  const std::string installation = temp / "Program Files\\Processor MT4";
  const std::string data = dataFolder.Path();
  temp.MakeFolder("Portable MT4\\MQL4\\Experts");
  temp.MakeFolder("Portable MT4\\MQL4\\Libraries");
  // With nothing but terminal.exe inside, this folder matches neither layout by its own
  // subfolders, so its data folder has to be looked up.
  temp.WriteFile("Program Files\\Processor MT4\\terminal.exe", "MZ");
  dataFolder.MakeFolder("MQL4\\Experts");
  dataFolder.MakeFolder("MQL4\\Libraries");
  dataFolder.MakeFolder("MQL4\\Files");
  // This text ties the data folder to the installation; without it the two folders have nothing in
  // common.
  dataFolder.WriteFile("origin.txt", Utf16LEWithMark(installation));
  // Each package file contains its own name, so a copy that lands under another name shows in the
  // comparison below.
  for (const char* file : {"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll", "StdLib.ex4"}) {
    temp.WriteFile(std::string("setup\\Files\\") + file, file);
  }
  const auto providerChart = [&](const std::string& name) { return provider + "\\profiles\\default\\" + name; };
  const auto processorChart = [&](const std::string& name) { return data + "\\profiles\\default\\" + name; };
  temp.WriteFile("Portable MT4\\profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
  temp.WriteFile("Portable MT4\\profiles\\default\\chart02.chr", RealisticProfile("GBPUSD", 2));
  // The chosen processor chart already holds a Quorbin block, which must go before the new one is
  // appended, or the chart would end with two. The next chart holds the other expert, which must
  // go as well.
  dataFolder.WriteFile("profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Quorbin")));
  dataFolder.WriteFile("profiles\\default\\chart02.chr", RealisticProfile("USDJPY", 2, OldExpertBlock("Vantrel")));

  InstallationInputs inputs;
  inputs.providerRoot = provider;
  // The run is given the installation folder and must find the data folder itself.
  inputs.processorRoot = installation;
  inputs.providerChartFile = "chart02.chr";
  inputs.processorChartFile = "chart01.chr";
  try {
    InstallIntoTerminals(inputs, temp / "setup");
  } catch (const InstallError& error) {
    FAIL() << error.what();
  }

  const struct {
    std::string target;
    const char* content;
  } copies[] = {
      {provider + "\\MQL4\\Experts\\Vantrel.ex4", "Vantrel.ex4"},
      {provider + "\\MQL4\\Libraries\\Vantrel.dll", "Vantrel.dll"},
      {provider + "\\MQL4\\Libraries\\StdLib.ex4", "StdLib.ex4"},
      {data + "\\MQL4\\Experts\\Quorbin.ex4", "Quorbin.ex4"},
      {data + "\\MQL4\\Libraries\\Quorbin.dll", "Quorbin.dll"},
      {data + "\\MQL4\\Libraries\\StdLib.ex4", "StdLib.ex4"},
  };
  for (const auto& copy : copies) EXPECT_EQ(ReadFileBytes(copy.target), copy.content) << copy.target;
  EXPECT_EQ(CountEntries(installation), 1) << "the installation folder keeps only terminal.exe";

  // The folder both experts share: the provider's block names it as destination and the
  // processor's as source, so both blocks are built from the processor's terminal.
  const std::string queue = data + "\\MQL4\\Files";
  // Builds the expected bytes: an empty line and then the block, right before the last chart end.
  const auto withBlock = [](std::string profile, const Lines& block) {
    profile.insert(profile.rfind("</chart>"), "\r\n" + JoinLines(block));
    return profile;
  };
  // The same three folders that ResolveTerminal passes on for a bare installation folder: chosen
  // and installation are one, the data folder is another.
  const Terminal processor = DataFolderTerminal(installation, installation, data);
  // Checked against the literal path first, because the comparisons below take their expected text
  // from these same functions and would not notice a wrong folder.
  ASSERT_EQ(ProviderExpertBlock(processor)[5], "DestinationDir=" + queue);
  ASSERT_EQ(ProcessorExpertBlock(processor)[5], "SourceDir=" + queue);
  EXPECT_EQ(ReadFileBytes(providerChart("chart01.chr")), RealisticProfile("EURUSD", 2));
  EXPECT_EQ(ReadFileBytes(providerChart("chart02.chr")),
            withBlock(RealisticProfile("GBPUSD", 2), ProviderExpertBlock(processor)));
  EXPECT_EQ(ReadFileBytes(processorChart("chart01.chr")),
            withBlock(RealisticProfile("EURUSD", 2), ProcessorExpertBlock(processor)));
  EXPECT_EQ(ReadFileBytes(processorChart("chart02.chr")), RealisticProfile("USDJPY", 2));
}

}  // namespace
}  // namespace installer
