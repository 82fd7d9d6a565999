// An install record that hands, editors and full disks have been at, and backup folders kept by
// run order, on real terminals under the system's temporary folder.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/uninstall_message.h"
#include "files/file_digest.h"
#include "files/install_error.h"
#include "folder_files.h"
#include "realistic_profile.h"
#include "root_installation.h"
#include "run/installation.h"
#include "run/terminal_uninstall.h"
#include "temp_folder.h"

namespace installer {
namespace {

// Names in `folder` matching `pattern`, sorted.
std::vector<std::wstring> Names(const std::wstring& folder, const std::wstring& pattern) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW((folder + L"\\" + pattern).c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

class NotedJournal : public RunNotes {
 public:
  void Note(const std::wstring& line) override { lines += line + L"\n"; }
  std::wstring lines;
};

const char* const kPackageFiles[] = {"Vantrel.ex4", "Vantrel.dll", "Quorbin.ex4", "Quorbin.dll", "StdLib.ex4"};
const char kOwnStdLib[] = "the processor's own stdlib";

// A classic provider and a portable processor, each with its own StdLib and one chart.
class RecordTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_.WriteFile(L"Prov\\Experts\\Libraries\\StdLib.ex4", "the provider's own StdLib");
    temp_.WriteFile(L"Prov\\Profiles\\Default\\chart01.chr", RealisticProfile("EURUSD", 1));
    temp_.MakeFolder(L"Proc\\MQL4\\Experts");
    temp_.WriteFile(L"Proc\\MQL4\\Libraries\\stdlib.ex4", kOwnStdLib);
    temp_.WriteFile(L"Proc\\profiles\\default\\chart01.chr", RealisticProfile("GBPUSD", 2));
    for (const char* file : kPackageFiles) {
      temp_.WriteFile(L"setup\\Files\\" + std::wstring(file, file + strlen(file)), std::string("package ") + file);
    }
  }

  // The run's message, "" when it installs.
  std::wstring Install(RunNotes& journal) const {
    const ChartChoice chart{L"chart01", L"chart01.chr"};
    try {
      InstallIntoTerminals(TerminalAt(temp_ / L"Prov"), chart, TerminalAt(temp_ / L"Proc"), chart, temp_ / L"setup",
                           journal);
    } catch (const InstallError& error) {
      return error.Message();
    }
    return L"";
  }

  std::wstring Record() const { return temp_ / L"Proc\\Tessaline\\installed.ini"; }
  std::wstring Backups() const { return temp_ / L"Proc\\Tessaline\\backup"; }

  // Whether the processor's own StdLib is still kept: as the original, or in a backup folder.
  bool OwnStdLibIsKept() const {
    const std::wstring original = temp_ / L"Proc\\Tessaline\\originals\\MQL4\\Libraries\\StdLib.ex4";
    if (FileExists(original) && ReadFileBytes(original) == kOwnStdLib) return true;
    for (const std::wstring& folder : Names(Backups(), L"2*")) {
      const std::wstring copy = Backups() + L"\\" + folder + L"\\MQL4\\Libraries\\stdlib.ex4";
      if (FileExists(copy) && ReadFileBytes(copy) == kOwnStdLib) return true;
    }
    return false;
  }

  TempFolder temp_;
};

std::string Utf16(const std::string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

enum class Outcome { PutBack, Refused };

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> damage;
  Outcome outcome;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const Damage kDamages[] = {
    {"# notes", [](const std::string& r) { return "# kept by hand\r\n" + Replaced(r, "\r\n[", "\r\n# next\r\n["); },
     Outcome::PutBack},
    {"a UTF-8 byte-order mark", [](const std::string& r) { return "\xEF\xBB\xBF" + r; }, Outcome::PutBack},
    {"saved as UTF-16LE", [](const std::string& r) { return Utf16(r, false); }, Outcome::PutBack},
    {"saved as UTF-16BE", [](const std::string& r) { return Utf16(r, true); }, Outcome::PutBack},
    {"LF ends", [](const std::string& r) { return Replaced(r, "\r\n", "\n"); }, Outcome::PutBack},
    {"unknown keys", [](const std::string& r) { return Replaced(r, "]\r\n", "]\r\nChecked=yes\r\n"); },
     Outcome::PutBack},
    // Holding our bytes, so that only the path keeps it from being deleted.
    {"a section leaving the terminal folder",
     [](const std::string& r) {
       const std::string bytes = "package Quorbin.dll";
       return r + "\r\n[..\\outside.dll]\r\nSize=" + std::to_string(bytes.size()) + "\r\nSha256=" + Sha256Hex(bytes) +
              "\r\n";
     },
     Outcome::PutBack},
    // The original of a section it cannot trust may be the terminal's only copy.
    {"checksums spoiled by hand", [](const std::string& r) { return Replaced(r, "Sha256=", "Sha256=x"); },
     Outcome::Refused},
    {"log lines appended",
     [](const std::string& r) { return r + "2026-12-14 15:30:00 Copied \"Files\\Quorbin.dll\"\r\n"; },
     Outcome::Refused},
    // The last line, which names where the original is, lost: the originals folder still tells.
    {"cut short at its last line", [](const std::string& r) { return r.substr(0, r.rfind("Original=")); },
     Outcome::PutBack},
    {"emptied", [](const std::string&) { return std::string(); }, Outcome::Refused},
    // Its StdLib section lost whole: the count of files still tells.
    {"cut at the line end before its last section",
     [](const std::string& r) { return r.substr(0, r.rfind("\r\n[") + 2); }, Outcome::Refused},
    // A file it names that cannot be checked may be ours.
    {"one section's size spoiled by hand",
     [](const std::string& r) { return Replaced(r, "\r\nSize=19\r\n", "\r\nSize=nineteen\r\n"); }, Outcome::Refused},
};

class DamagedRecordTest : public RecordTest, public testing::WithParamInterface<Damage> {};

// Never "removed" with our files left: either every placed file goes and the terminal's own
// StdLib comes back, or nothing is removed and the message names the record.
TEST_P(DamagedRecordTest, UninstallPutsBackTheOwnStdLibOrRefusesNamingTheRecord) {
  temp_.WriteFile(L"outside.dll", "package Quorbin.dll");
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  const std::string damaged = GetParam().damage(ReadFileBytes(Record()));
  temp_.WriteFile(L"Proc\\Tessaline\\installed.ini", damaged);
  for (int run = 0; run < 5; ++run) ASSERT_EQ(Install(journal), L"") << run;
  ASSERT_TRUE(OwnStdLibIsKept());

  const FolderFiles before = FilesBelow(temp_ / L"Proc");
  std::wstring message;
  try {
    NotedJournal quiet;
    message = UninstallMessage({UninstallFromTerminal(TerminalAt(temp_ / L"Proc"), quiet)});
  } catch (const InstallError& error) {
    message = error.Message();
  }

  if (GetParam().outcome == Outcome::PutBack) {
    EXPECT_EQ(message, L"Tessaline is removed");
    EXPECT_EQ(ReadFileBytes(temp_ / L"Proc\\MQL4\\Libraries\\stdlib.ex4"), kOwnStdLib);
    for (const auto& [path, bytes] : FilesBelow(temp_ / L"Proc\\MQL4")) {
      EXPECT_NE(bytes.substr(0, 8), "package ") << testing::PrintToString(path);
    }
    EXPECT_EQ(ReadFileBytes(temp_ / L"outside.dll"), "package Quorbin.dll");
  } else {
    // The first run over it kept it aside as it was.
    const std::vector<std::wstring> aside = Names(temp_ / L"Proc\\Tessaline", L"installed.ini.unreadable-*");
    ASSERT_EQ(aside.size(), 1u);
    const std::wstring asidePath = temp_ / (L"Proc\\Tessaline\\" + aside[0]);
    EXPECT_EQ(ReadFileBytes(asidePath), damaged);
    EXPECT_NE(journal.lines.find(L"Kept the install record \"" + Record() + L"\", which cannot be trusted, as \"" +
                                 asidePath),
              std::wstring::npos);
    EXPECT_EQ(message, messages::UnreadableInstallRecord(asidePath));
    EXPECT_EQ(FilesBelow(temp_ / L"Proc"), before);
  }
}

INSTANTIATE_TEST_SUITE_P(EachWay, DamagedRecordTest, testing::ValuesIn(kDamages));

TEST_F(RecordTest, UninstallOverAnUnreadableRecordRemovesNothing) {
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  temp_.WriteFile(L"Proc\\Tessaline\\installed.ini", ReadFileBytes(Record()) + "garbage\r\n");
  const FolderFiles before = FilesBelow(temp_ / L"Proc");
  try {
    UninstallFromTerminal(TerminalAt(temp_ / L"Proc"), journal);
    ADD_FAILURE() << "uninstalled";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message(), messages::UnreadableInstallRecord(Record()));
  }
  EXPECT_EQ(FilesBelow(temp_ / L"Proc"), before);
}

// Straight after the damage, with no installation between: an uninstallation that cannot trust
// the record whole removes nothing and says why, never "removed" with our StdLib left in place.
TEST_F(RecordTest, AnUninstallationRefusesARecordItCannotTrustWhole) {
  const struct {
    const char* name;
    std::function<std::string(const std::string&)> damage;
  } cases[] = {
      {"cut at the line end before its last section", [](const std::string& r) { return r.substr(0, r.rfind("\r\n[") + 2); }},
      {"the StdLib section's checksum spoiled",
       [](const std::string& r) { return r.substr(0, r.rfind("Sha256=") + 7) + "x" + r.substr(r.rfind("Sha256=") + 7); }},
      {"past a sane size", [](const std::string& r) { return r + std::string(120 << 20, '\n'); }},
  };
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  const std::string whole = ReadFileBytes(Record());
  for (const auto& c : cases) {
    temp_.WriteFile(L"Proc\\Tessaline\\installed.ini", c.damage(whole));
    const FolderFiles before = FilesBelow(temp_ / L"Proc\\MQL4");
    try {
      UninstallFromTerminal(TerminalAt(temp_ / L"Proc"), journal);
      ADD_FAILURE() << c.name << ": uninstalled";
    } catch (const InstallError& error) {
      EXPECT_EQ(error.Message(), messages::UnreadableInstallRecord(Record())) << c.name;
    }
    EXPECT_EQ(FilesBelow(temp_ / L"Proc\\MQL4"), before) << c.name;
  }
}

// A refusal found after the record was read changes nothing: the record is not yet set aside.
// A run that fails after setting it aside puts it back.
TEST_F(RecordTest, ARunThatDoesNotCompleteLeavesAnUntrustedRecordInPlace) {
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  const std::string damaged = ReadFileBytes(Record()) + "garbage\r\n";
  temp_.WriteFile(L"Proc\\Tessaline\\installed.ini", damaged);

  const std::wstring chart = temp_ / L"Prov\\Profiles\\Default\\chart01.chr";
  const HANDLE lock =
      CreateFileW(chart.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::wstring refused = Install(journal);
  CloseHandle(lock);
  EXPECT_NE(refused, L"");
  EXPECT_EQ(ReadFileBytes(Record()), damaged);
  EXPECT_TRUE(Names(temp_ / L"Proc\\Tessaline", L"installed.ini.unreadable-*").empty());

  // No file can take the name of a folder: the copy fails after the record went aside.
  ASSERT_TRUE(DeleteFileW((temp_ / L"Proc\\MQL4\\Libraries\\Quorbin.dll").c_str()));
  temp_.MakeFolder(L"Proc\\MQL4\\Libraries\\Quorbin.dll");
  EXPECT_EQ(Install(journal), L"Can not copy Quorbin.dll\r\nBoth terminals are as they were");
  EXPECT_EQ(ReadFileBytes(Record()), damaged);
  EXPECT_TRUE(Names(temp_ / L"Proc\\Tessaline", L"installed.ini.unreadable-*").empty());
}

TEST_F(RecordTest, ASkippedSectionIsNamedInTheJournal) {
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  temp_.WriteFile(
      L"Proc\\Tessaline\\installed.ini",
      ReadFileBytes(Record()) + "[C:\\Windows\\notepad.exe]\r\nSize=1\r\nSha256=" + std::string(64, 'a') + "\r\n");
  ASSERT_EQ(Install(journal), L"");
  EXPECT_NE(journal.lines.find(L"Skipped section [C:\\Windows\\notepad.exe] of \"" + Record() + L"\""),
            std::wstring::npos);
}

// Folders of a clock that was once ahead, from a version without the run order file, go first;
// the five newest runs stay whatever their names (the originals live apart, in Tessaline\\originals).
TEST_F(RecordTest, RotationKeepsTheNewestRunsByRunOrder) {
  temp_.WriteFile(L"Proc\\Tessaline\\backup\\20991231-235959\\profiles\\default\\chart01.chr", "ahead");
  temp_.WriteFile(L"Proc\\Tessaline\\backup\\20991231-235959-2\\profiles\\default\\chart01.chr", "ahead");
  std::vector<std::wstring> runs;
  for (int run = 0; run < 7; ++run) {
    const std::vector<std::wstring> earlier = Names(Backups(), L"2*");
    NotedJournal journal;
    ASSERT_EQ(Install(journal), L"") << run;
    std::vector<std::wstring> added;
    const std::vector<std::wstring> now = Names(Backups(), L"2*");
    std::set_difference(now.begin(), now.end(), earlier.begin(), earlier.end(), std::back_inserter(added));
    ASSERT_EQ(added.size(), 1u) << run;
    runs.push_back(added[0]);
  }
  std::vector<std::wstring> kept{runs[2], runs[3], runs[4], runs[5], runs[6]};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(Backups(), L"2*"), kept);
  // As the last run wrote it, before its rotation took the oldest.
  std::string order;
  for (std::size_t i = 1; i < runs.size(); ++i) order += std::string(runs[i].begin(), runs[i].end()) + "\r\n";
  EXPECT_EQ(ReadFileBytes(Backups() + L"\\runs.txt"), order);
}

// A run order file that names folders in an order other than their names is believed.
TEST_F(RecordTest, RotationBelievesTheRunOrderOverNames) {
  NotedJournal journal;
  ASSERT_EQ(Install(journal), L"");
  const std::vector<std::wstring> first = Names(Backups(), L"2*");
  ASSERT_EQ(first.size(), 1u);
  // Five later runs whose clock was a year ahead, the oldest listed first.
  std::string order = std::string(first[0].begin(), first[0].end()) + "\r\n";
  for (const char* name :
       {"20991231-000005", "20991231-000004", "20991231-000003", "20991231-000002", "20991231-000001"}) {
    temp_.WriteFile(L"Proc\\Tessaline\\backup\\" + std::wstring(name, name + strlen(name)) + L"\\note.txt", name);
    order += std::string(name) + "\r\n";
  }
  temp_.WriteFile(L"Proc\\Tessaline\\backup\\runs.txt", order);
  ASSERT_EQ(Install(journal), L"");
  const std::vector<std::wstring> now = Names(Backups(), L"2*");
  EXPECT_EQ(std::count(now.begin(), now.end(), L"20991231-000005"), 0);
  for (const wchar_t* name : {L"20991231-000004", L"20991231-000003", L"20991231-000002", L"20991231-000001"}) {
    EXPECT_EQ(std::count(now.begin(), now.end(), name), 1) << testing::PrintToString(name);
  }
  // The first run is the oldest: its originals live apart, so its folder goes too.
  EXPECT_EQ(std::count(now.begin(), now.end(), first[0]), 0);
  EXPECT_EQ(now.size(), 5u);
}

}  // namespace
}  // namespace installer
