// Temporary files that a stopped run left beside the files it was writing are gone after the next
// installation and after the next uninstallation; a trader's files of similar names stay.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "run/terminal_uninstall.h"
#include "temp_folder.h"

namespace installer {
namespace {

// Where a run writes: the profiles (the active one and another), beside the placed files, and in
// Tessaline's own folders once they exist.
const wchar_t* const kLeftoversBeforeInstalling[] = {
    L"Prov\\Profiles\\Default\\~tessaline0.tmp",   L"Prov\\Profiles\\Night\\~tessaline3.tmp",
    L"Prov\\Experts\\~tessaline0.tmp",             L"Prov\\Experts\\Libraries\\~tessaline1.tmp",
    L"Proc\\profiles\\default\\~tessaline0.tmp",   L"Proc\\MQL4\\Libraries\\~tessaline0.tmp",
    L"Proc\\MQL4\\Experts\\~tessaline100.tmp",
};
const wchar_t* const kLeftoversInTessalinesFolders[] = {
    L"Prov\\Tessaline\\~tessaline0.tmp",
    L"Prov\\Tessaline\\backup\\~tessaline0.tmp",
    L"Proc\\Tessaline\\originals\\MQL4\\Libraries\\~tessaline0.tmp",
};
const wchar_t* const kTradersFiles[] = {
    L"Prov\\Profiles\\Default\\~tessaline.tmp",    L"Prov\\Profiles\\Default\\~Tessaline5.tmp",
    L"Prov\\Profiles\\Default\\~tessaline01.tmp",  L"Prov\\Profiles\\Default\\~tessaline0.tmp.bak",
    L"Prov\\Experts\\Libraries\\~tessaline0.TMP",  L"Proc\\MQL4\\Libraries\\x~tessaline0.tmp",
    L"Proc\\profiles\\default\\~tessaline101.tmp", L"Proc\\MQL4\\Files\\~tessaline0.tmp",
};

class LeftoverTemporariesTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_.WriteFile(L"Prov\\Experts\\Libraries\\StdLib.ex4", "the provider's own StdLib");
    temp_.WriteFile(L"Prov\\Profiles\\Default\\chart01.chr", RealisticProfile("EURUSD", 2));
    temp_.WriteFile(L"Prov\\Profiles\\Night\\chart01.chr", RealisticProfile("AUDUSD", 1));
    temp_.MakeFolder(L"Proc\\MQL4\\Experts");
    temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", "the processor's own stdlib");
    temp_.WriteFile(L"Proc\\profiles\\default\\chart01.chr", RealisticProfile("GBPUSD", 2));
    for (const wchar_t* file : {L"Vantrel.ex4", L"Vantrel.dll", L"Quorbin.ex4", L"Quorbin.dll", L"StdLib.ex4"}) {
      temp_.WriteFile(L"setup\\Files\\" + std::wstring(file), "package file");
    }
    // A folder of that name is no file of ours.
    temp_.MakeFolder(L"Prov\\Profiles\\Default\\~tessaline7.tmp");
    for (const wchar_t* file : kTradersFiles) temp_.WriteFile(file, "the trader's");
  }

  void Leave(const wchar_t* const* first, const wchar_t* const* last) const {
    for (; first != last; ++first) temp_.WriteFile(*first, "half a profile");
  }

  void ExpectOnlyTheTradersLeft() const {
    for (const wchar_t* leftover : kLeftoversBeforeInstalling) {
      EXPECT_FALSE(FileExists(temp_ / leftover)) << testing::PrintToString(std::wstring(leftover));
    }
    for (const wchar_t* leftover : kLeftoversInTessalinesFolders) {
      EXPECT_FALSE(FileExists(temp_ / leftover)) << testing::PrintToString(std::wstring(leftover));
    }
    for (const wchar_t* file : kTradersFiles) {
      ASSERT_TRUE(FileExists(temp_ / file)) << testing::PrintToString(std::wstring(file));
      EXPECT_EQ(ReadFileBytes(temp_ / file), "the trader's");
    }
    EXPECT_TRUE(FolderExists(temp_ / L"Prov\\Profiles\\Default\\~tessaline7.tmp"));
  }

  Terminal At(const wchar_t* root) const { return TerminalAt(temp_ / root); }

  TempFolder temp_;
};

TEST_F(LeftoverTemporariesTest, TheNextInstallationAndTheNextUninstallationSweepThemAway) {
  Leave(std::begin(kLeftoversBeforeInstalling), std::end(kLeftoversBeforeInstalling));
  RunNotes quiet;
  InstallIntoTerminals(At(L"Prov"), ChartChoice{L"EURUSD,H1", L"chart01.chr"}, At(L"Proc"),
                       ChartChoice{L"GBPUSD,H1", L"chart01.chr"}, temp_ / L"setup", quiet);
  ExpectOnlyTheTradersLeft();

  Leave(std::begin(kLeftoversBeforeInstalling), std::end(kLeftoversBeforeInstalling));
  Leave(std::begin(kLeftoversInTessalinesFolders), std::end(kLeftoversInTessalinesFolders));
  UninstallFromTerminal(At(L"Prov"), quiet);
  UninstallFromTerminal(At(L"Proc"), quiet);
  ExpectOnlyTheTradersLeft();
  EXPECT_EQ(ReadFileBytes(temp_ / L"Prov\\Profiles\\Default\\chart01.chr"), RealisticProfile("EURUSD", 2));
}

}  // namespace
}  // namespace installer
