// Installing into two real terminals and going back: the backups a run keeps, the install record
// and the uninstallation, on folders under the system's temporary folder.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/uninstall_message.h"
#include "files/file_digest.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "run/terminal_uninstall.h"
#include "temp_folder.h"
#include "terminals/terminal_resolution.h"

namespace installer {
namespace {

using Tree = std::map<std::wstring, std::string>;

// Every file below `folder` by its path relative to `prefix`'s folder, as the folder spells the
// names, with its bytes; Tessaline's own folder left out.
void AddTree(const std::wstring& folder, const std::wstring& relative, Tree& tree) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = entry.cFileName;
    if (name == L"." || name == L".." || name == L"Tessaline") continue;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      AddTree(folder + L"\\" + name, relative + name + L"\\", tree);
    } else {
      tree[relative + name] = ReadFileBytes(folder + L"\\" + name);
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
}

std::vector<std::wstring> FolderNames(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L".." && (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

const char* const kPackageFiles[] = {"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll", "StdLib.ex4"};
const wchar_t* const kTerminals[] = {L"Prov", L"Proc"};

// A trader's own expert, one of whose inputs is called "name" and holds the name of ours.
std::string TraderExpertBlock(const std::string& input) {
  return "<expert>\r\nname=Grid Trader\r\nflags=279\r\nwindow_num=0\r\n<inputs>\r\nname=" + input +
         "\r\nLots=0.1\r\n</inputs>\r\n</expert>\r\n";
}

// A classic provider and a portable processor that opens "Scalping". Both hold their own
// StdLib (the processor spells it "stdlib.ex4"), several profile folders and old blocks. Beside
// them lie files of the trader's that no run may change: copies of charts with old blocks, whose
// long names do not end in ".chr" while their 8.3 short names do, and charts running the trader's
// own expert.
class WayBackTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_.MakeFolder(L"Prov\\Experts\\Libraries");
    temp_.WriteFile(L"Prov\\Experts\\Libraries\\StdLib.ex4", "the provider's own StdLib");
    temp_.WriteFile(L"Prov\\Profiles\\Default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    temp_.WriteFile(L"Prov\\Profiles\\Default\\chart02.chr", RealisticProfile("USDJPY", 2));
    temp_.WriteFile(L"Prov\\Profiles\\Night\\chart01.chr", RealisticProfile("AUDUSD", 1, OldExpertBlock("Quorbin")));
    temp_.WriteFile(L"Prov\\Profiles\\Default\\chart00.chr_old",
                    RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    temp_.WriteFile(L"Prov\\Profiles\\Night\\chart02.chr",
                    RealisticProfile("EURJPY", 1, TraderExpertBlock("Quorbin")));

    temp_.MakeFolder(L"Proc\\MQL4\\Experts");
    temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", "the processor's own stdlib");
    temp_.WriteFile(L"Proc\\profiles\\lastprofile.ini", "Scalping\r\n");
    temp_.WriteFile(L"Proc\\profiles\\default\\chart01.chr", RealisticProfile("EURUSD", 2, OldExpertBlock("Vantrel")));
    temp_.WriteFile(L"Proc\\profiles\\Scalping\\chart05.chr", RealisticProfile("GBPUSD", 3, OldExpertBlock("Quorbin")));
    temp_.WriteFile(L"Proc\\profiles\\Scalping\\chart06.chr", RealisticProfile("EURUSD", 1));
    temp_.WriteFile(L"Proc\\profiles\\Scalping\\chart.chrx",
                    RealisticProfile("GBPUSD", 3, OldExpertBlock("Quorbin")));
    temp_.WriteFile(L"Proc\\profiles\\default\\chart02.chr",
                    RealisticProfile("NZDUSD", 1, TraderExpertBlock("Vantrel")));

    for (const char* file : kPackageFiles) {
      temp_.WriteFile(L"setup\\Files\\" + std::wstring(file, file + strlen(file)), std::string("package ") + file);
    }
  }

  Terminal At(const wchar_t* root) const { return TerminalAt(temp_ / root); }

  // The run's message, "" when it installs.
  std::wstring Install() const {
    RunNotes quiet;
    try {
      InstallIntoTerminals(At(L"Prov"), ChartChoice{L"USDJPY (chart02)", L"chart02.chr"}, At(L"Proc"),
                           ChartChoice{L"EURUSD (chart06)", L"chart06.chr"}, temp_ / L"setup", quiet);
    } catch (const InstallError& error) {
      return error.Message();
    }
    return L"";
  }

  UninstallResult Uninstall(const wchar_t* root) const {
    RunNotes quiet;
    return UninstallFromTerminal(At(root), quiet);
  }

  // Both terminals' files, Tessaline's folders left out.
  Tree Files() const {
    Tree tree;
    for (const wchar_t* root : kTerminals) AddTree(temp_ / root, std::wstring(root) + L"\\", tree);
    return tree;
  }

  std::wstring Backups(const wchar_t* root) const { return temp_ / (std::wstring(root) + L"\\Tessaline\\backup"); }

  // Every file that differs from `before` is in the terminal's only backup folder with its bytes
  // of then, at its path relative to the terminal folder.
  void ExpectBackupHoldsWhatChanged(const Tree& before) const {
    int changed = 0;
    for (const wchar_t* root : kTerminals) {
      const std::vector<std::wstring> folders = FolderNames(Backups(root));
      ASSERT_EQ(folders.size(), 1u) << root;
      const std::wstring prefix = std::wstring(root) + L"\\";
      for (const auto& [path, bytes] : before) {
        if (path.compare(0, prefix.size(), prefix) != 0 || ReadFileBytes(temp_ / path) == bytes) continue;
        ++changed;
        const std::wstring copy = Backups(root) + L"\\" + folders[0] + L"\\" + path.substr(prefix.size());
        ASSERT_TRUE(FileExists(copy)) << testing::PrintToString(path);
        EXPECT_EQ(ReadFileBytes(copy), bytes) << testing::PrintToString(path);
      }
    }
    EXPECT_GT(changed, 0);
  }

  TempFolder temp_;
};

class InstallAndUninstallTest : public WayBackTest, public testing::WithParamInterface<int> {};

TEST_P(InstallAndUninstallTest, PutsBackEveryFileAndTheProfilesWithoutOurBlocks) {
  const int runs = GetParam();
  const Tree before = Files();
  for (int run = 0; run < runs; ++run) {
    ASSERT_EQ(Install(), L"") << run;
    if (run == 0) ExpectBackupHoldsWhatChanged(before);
  }
  ASSERT_EQ(ReadFileBytes(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4"), "package StdLib.ex4");
  for (const wchar_t* root : kTerminals) {
    ASSERT_TRUE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline\\installed.ini"))) << root;
  }

  const UninstallResult provider = Uninstall(L"Prov");
  const UninstallResult processor = Uninstall(L"Proc");
  EXPECT_EQ(UninstallMessage({provider, processor}), L"Tessaline is removed");

  Tree expected = before;
  expected[L"Prov\\Profiles\\Default\\chart01.chr"] = RealisticProfile("EURUSD", 2);
    expected[L"Prov\\Profiles\\Night\\chart01.chr"] = RealisticProfile("AUDUSD", 1);
  expected[L"Proc\\profiles\\default\\chart01.chr"] = RealisticProfile("EURUSD", 2);
  expected[L"Proc\\profiles\\Scalping\\chart05.chr"] = RealisticProfile("GBPUSD", 3);
    // Placed files gone, the own StdLibs back under their own names, nothing else left behind.
  EXPECT_EQ(Files(), expected);
  for (const wchar_t* root : kTerminals) {
    EXPECT_FALSE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline\\installed.ini"))) << root;
    EXPECT_EQ(FolderNames(Backups(root)).size(), static_cast<std::size_t>(runs + 1)) << root;
  }
}

INSTANTIATE_TEST_SUITE_P(OnceAndAgain, InstallAndUninstallTest, testing::Values(1, 2));

TEST_F(WayBackTest, FilesThatAreNotAsInstalledStayAndAreReported) {
  temp_.WriteFile(L"Proc\\MQL4\\Experts\\Quorbin.ex4", "an old Quorbin");
  ASSERT_EQ(Install(), L"");
  const std::wstring changedDll = temp_ / L"Proc\\MQL4\\Libraries\\Quorbin.dll";
  const std::wstring changedStdLib = temp_ / L"Prov\\experts\\Libraries\\StdLib.ex4";
  const std::wstring putBackByHand = temp_ / L"Proc\\MQL4\\Libraries\\StdLib.ex4";
  const std::wstring withoutOriginal = temp_ / L"Proc\\MQL4\\Experts\\Quorbin.ex4";
  temp_.WriteFile(L"Proc\\MQL4\\Libraries\\Quorbin.dll", "changed by the trader");
  temp_.WriteFile(L"Prov\\Experts\\Libraries\\StdLib.ex4", "changed StdLib");
  // As an uninstallation that stopped part-way leaves it.
  temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", "the processor's own stdlib");
  ASSERT_TRUE(DeleteFileW((temp_ / L"Prov\\Experts\\Vantrel.ex4").c_str()));
  ASSERT_TRUE(DeleteFileW((temp_ / L"Proc\\Tessaline\\originals\\MQL4\\Experts\\Quorbin.ex4").c_str()));

  const UninstallResult provider = Uninstall(L"Prov");
  const UninstallResult processor = Uninstall(L"Proc");

  EXPECT_EQ(provider.changedFiles, std::vector<std::wstring>{changedStdLib});
  EXPECT_EQ(processor.changedFiles, std::vector<std::wstring>{changedDll});
  EXPECT_EQ(processor.missingOriginals, std::vector<std::wstring>{withoutOriginal});
  EXPECT_EQ(UninstallMessage({provider, processor}),
            L"Tessaline is removed; changed since installing, these files stay: \"" + changedStdLib + L"\", \"" +
                changedDll + L"\"; their originals are missing from the backup, so these files stay: \"" +
                withoutOriginal + L"\"");
  EXPECT_EQ(ReadFileBytes(changedDll), "changed by the trader");
  EXPECT_EQ(ReadFileBytes(changedStdLib), "changed StdLib");
  EXPECT_EQ(ReadFileBytes(putBackByHand), "the processor's own stdlib");
  EXPECT_EQ(ReadFileBytes(withoutOriginal), "package Quorbin.ex4");
  EXPECT_FALSE(FileExists(temp_ / L"Prov\\experts\\Libraries\\Vantrel.dll"));
  for (const wchar_t* root : kTerminals) {
    EXPECT_FALSE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline\\installed.ini"))) << root;
  }
}

TEST_F(WayBackTest, ALibraryThatHeldOurBytesBeforeIsNotOursToRemove) {
  temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", "package StdLib.ex4");
  ASSERT_EQ(Install(), L"");
  Uninstall(L"Proc");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4"), "package StdLib.ex4");
  EXPECT_FALSE(FileExists(temp_ / L"Proc\\MQL4\\Libraries\\Quorbin.dll"));
}

// Readable, not replaceable: a profile of a folder the terminal does not open, held open by
// another program. Found before anything changes.
TEST_F(WayBackTest, AProfileThatCannotBeReplacedStopsTheRunBeforeAnyChange) {
  const Tree before = Files();
  const std::wstring locked = temp_ / L"Proc\\profiles\\default\\chart01.chr";
  const HANDLE lock =
      CreateFileW(locked.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::wstring message = Install();
  CloseHandle(lock);
  EXPECT_EQ(message, L"Cannot create file \"" + locked + L"\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
  EXPECT_EQ(Files(), before);
  for (const wchar_t* root : kTerminals) EXPECT_FALSE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline"))) << root;
}

// A step that fails after others changed files, as a disk that fills would: every change is put
// back, and no copy or temporary file stays.
TEST_F(WayBackTest, ACopyThatFailsHalfWayPutsEveryFileBack) {
  temp_.MakeFolder(L"Proc\\MQL4\\Experts\\Quorbin.ex4");  // no file can take this name
  const Tree before = Files();
  EXPECT_EQ(Install(), L"Can not copy Quorbin.ex4\r\nBoth terminals are as they were");
  EXPECT_EQ(Files(), before);
  for (const wchar_t* root : kTerminals) EXPECT_FALSE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline"))) << root;
}

// An antivirus took a package file: found before the first copy.
TEST_F(WayBackTest, AMissingPackageFileChangesNothing) {
  const Tree before = Files();
  ASSERT_TRUE(DeleteFileW((temp_ / L"setup\\Files\\Quorbin.dll").c_str()));
  EXPECT_EQ(Install(), L"Can not copy Quorbin.dll");
  EXPECT_EQ(Files(), before);
  for (const wchar_t* root : kTerminals) EXPECT_FALSE(FileExists(temp_ / (std::wstring(root) + L"\\Tessaline"))) << root;
}

TEST_F(WayBackTest, BackupThatCannotBeWrittenStopsTheRunBeforeTheChange) {
  temp_.WriteFile(L"Prov\\Tessaline", "a file in the way");
  const Tree before = Files();
  const std::wstring message = Install();
  const std::wstring expected = L"Cannot create folder \"" + (temp_ / L"Prov\\Tessaline\\backup") + L"\". ";
  EXPECT_EQ(message.substr(0, expected.size()), expected);
  EXPECT_NE(message.find(L"\r\nBoth terminals are as they were"), std::wstring::npos);
  EXPECT_EQ(Files(), before);
}

TEST_F(WayBackTest, KeepsTheNewestFiveBackupFoldersAndTheOriginalsApart) {
  for (const wchar_t* root : kTerminals) temp_.MakeFolder(std::wstring(root) + L"\\Tessaline\\backup\\notes");
  std::map<std::wstring, std::vector<std::wstring>> made;
  for (int run = 0; run < 7; ++run) {
    std::map<std::wstring, std::vector<std::wstring>> earlier;
    for (const wchar_t* root : kTerminals) earlier[root] = FolderNames(Backups(root));
    ASSERT_EQ(Install(), L"") << run;
    for (const wchar_t* root : kTerminals) {
      std::vector<std::wstring> added;
      const std::vector<std::wstring> now = FolderNames(Backups(root));
      std::set_difference(now.begin(), now.end(), earlier[root].begin(), earlier[root].end(),
                          std::back_inserter(added));
      ASSERT_EQ(added.size(), 1u) << run;
      made[root].push_back(added[0]);
    }
  }
  for (const wchar_t* root : kTerminals) {
    const std::vector<std::wstring>& runs = made[root];
    // The originals live in Tessaline\\originals: no backup folder has to outlive the newest five.
    std::vector<std::wstring> kept{runs[2], runs[3], runs[4], runs[5], runs[6], L"notes"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(FolderNames(Backups(root)), kept) << root;
  }
  Uninstall(L"Proc");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4"), "the processor's own stdlib");
}

// A terminal update replaces its StdLib after Tessaline's: that one is the trader's now, and the
// one an uninstallation puts back, however many reinstallations come between.
TEST_F(WayBackTest, ALibraryTheTerminalUpdatedIsTheOriginalThatComesBack) {
  ASSERT_EQ(Install(), L"");
  temp_.WriteFile(L"Prov\\Experts\\Libraries\\StdLib.ex4", "the provider's updated StdLib");
  ASSERT_EQ(Install(), L"");
  ASSERT_EQ(Install(), L"");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Prov\\Experts\\Libraries\\StdLib.ex4"), "package StdLib.ex4");

  const UninstallResult provider = Uninstall(L"Prov");
  EXPECT_EQ(UninstallMessage({provider}), L"Tessaline is removed");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Prov\\Experts\\Libraries\\StdLib.ex4"), "the provider's updated StdLib");
}

// The terminal's own StdLib is most often byte for byte the package's: not copied, not recorded,
// and so never removed, however many times Tessaline comes and goes.
TEST_F(WayBackTest, AnOwnLibraryEqualToThePackagesOutlivesEveryUninstallation) {
  temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", "package StdLib.ex4");
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_EQ(Install(), L"") << cycle;
    EXPECT_EQ(UninstallMessage({Uninstall(L"Proc")}), L"Tessaline is removed") << cycle;
    ASSERT_TRUE(FileExists(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4")) << cycle;
    EXPECT_EQ(ReadFileBytes(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4"), "package StdLib.ex4") << cycle;
  }
}

// Old blocks of both experts, left by a version that kept no record: taking them out is a removal.
TEST_F(WayBackTest, AnUninstallationThatRemovesOldBlocksSaysRemoved) {
  const UninstallResult provider = Uninstall(L"Prov");
  EXPECT_TRUE(provider.installed);
  EXPECT_EQ(UninstallMessage({{temp_ / L"Prov", provider}}, {}), L"Tessaline is removed");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Prov\\Profiles\\Default\\chart01.chr"), RealisticProfile("EURUSD", 2));
}

// A journal that acts when a line is noted: a scanner that takes a file the run has just written.
class ActingJournal : public RunNotes {
 public:
  explicit ActingJournal(std::function<void(const std::wstring&)> act) : act_(std::move(act)) {}
  void Note(const std::wstring& line) override { act_(line); }

 private:
  std::function<void(const std::wstring&)> act_;
};

// The provider's StdLib is replaced, then the processor's copy fails (a folder in the way), and
// the rollback finds the provider's StdLib held by another program.
class LockedRollbackTest : public WayBackTest {
 protected:
  void SetUp() override {
    WayBackTest::SetUp();
    temp_.MakeFolder(L"Proc\\MQL4\\Experts\\Quorbin.ex4");
  }

  std::wstring StdLib() const { return temp_ / L"Prov\\experts\\Libraries\\StdLib.ex4"; }

  // The run's message; `held` is called once the provider's StdLib is copied and locked.
  std::wstring InstallLockingStdLib(const std::function<void()>& held) {
    ActingJournal journal([&](const std::wstring& line) {
      if (line.rfind(L"Copied ", 0) == 0 && line.size() > StdLib().size() + 1 &&
          line.compare(line.size() - StdLib().size() - 1, StdLib().size(), StdLib()) == 0) {
        lock_ = CreateFileW(StdLib().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        held();
      }
    });
    try {
      InstallIntoTerminals(At(L"Prov"), ChartChoice{L"USDJPY (chart02)", L"chart02.chr"}, At(L"Proc"),
                           ChartChoice{L"EURUSD (chart06)", L"chart06.chr"}, temp_ / L"setup", journal);
    } catch (const InstallError& error) {
      return error.Message();
    }
    return L"";
  }

  void Unlock() {
    if (lock_ != INVALID_HANDLE_VALUE) CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
  }
  void TearDown() override { Unlock(); }

  HANDLE lock_ = INVALID_HANDLE_VALUE;
};

// As a disk that filled lets go once the rollback has deleted what the run placed: the lock ends
// when the provider's new Vantrel.ex4 is gone, and the rollback still puts everything back.
TEST_F(LockedRollbackTest, ARollbackFreesFirstAndRetriesWhatFailed) {
  const Tree before = Files();
  std::thread watcher;
  const std::wstring placed = temp_ / L"Prov\\experts\\Vantrel.ex4";
  const std::wstring message = InstallLockingStdLib([&] {
    ASSERT_NE(lock_, INVALID_HANDLE_VALUE);
    watcher = std::thread([this, placed] {
      while (FileExists(placed)) Sleep(5);
      Unlock();
    });
  });
  if (watcher.joinable()) watcher.join();
  EXPECT_EQ(message, L"Can not copy Quorbin.ex4\r\nBoth terminals are as they were");
  EXPECT_EQ(Files(), before);
}

// A lock that outlasts the rollback: the provider's own StdLib cannot come back now. Its original
// and the record naming it stay, so the next runs keep it and the uninstallation brings it back.
TEST_F(LockedRollbackTest, AFileNotPutBackKeepsItsOriginalAndARecordNamingIt) {
  const std::wstring message = InstallLockingStdLib([this] { ASSERT_NE(lock_, INVALID_HANDLE_VALUE); });
  Unlock();
  EXPECT_NE(message.find(L"These files could not be put back as they were: \"" + StdLib() + L"\""), std::wstring::npos)
      << testing::PrintToString(message);
  EXPECT_EQ(ReadFileBytes(StdLib()), "package StdLib.ex4");
  EXPECT_EQ(ReadFileBytes(temp_ / L"Prov\\Tessaline\\originals\\experts\\Libraries\\StdLib.ex4"),
            "the provider's own StdLib");
  ASSERT_TRUE(FileExists(temp_ / L"Prov\\Tessaline\\installed.ini"));

  ASSERT_TRUE(RemoveDirectoryW((temp_ / L"Proc\\MQL4\\Experts\\Quorbin.ex4").c_str()));
  for (int run = 0; run < 6; ++run) ASSERT_EQ(Install(), L"") << run;
  EXPECT_EQ(UninstallMessage({Uninstall(L"Prov")}), L"Tessaline is removed");
  EXPECT_EQ(ReadFileBytes(StdLib()), "the provider's own StdLib");
}

TEST(Sha256Hex, GivesTheStandardDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace installer

