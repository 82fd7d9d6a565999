// installer.exe /plan on the scene of unicode_scene.h: it changes no file and no registry value, its
// lines name exactly what the following real run changes, a refusal is the run's own, and a real
// run's log starts with the same lines.

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "folder_files.h"
#include "installation_checks.h"
#include "program_run.h"
#include "temp_folder.h"
#include "unicode_scene.h"
#include "win32/registry_keys.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace {

using Values = std::map<std::wstring, std::string>;

// Every value below a registry key, by its key path and name, with its type and bytes.
void AddValues(HKEY parent, const std::wstring& path, Values& values) {
  const win32::RegistryKey key = win32::OpenRegistryKey(parent, path.c_str(), KEY_READ);
  if (!key) return;
  for (DWORD index = 0;; ++index) {
    wchar_t name[16384];
    DWORD nameLength = 16384, type = 0, size = 0;
    if (RegEnumValueW(key.Get(), index, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    std::string data(size, '\0');
    nameLength = 16384;
    RegEnumValueW(key.Get(), index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    values[path + L"|" + name] = std::to_string(type) + ":" + data;
  }
  for (const std::wstring& subkey : win32::SubkeyNames(key.Get())) {
    values[path + L"\\" + subkey + L"\\"] = "";
    AddValues(parent, path + L"\\" + subkey, values);
  }
}

Values InstalledProgramsKey() {
  Values values;
  AddValues(HKEY_LOCAL_MACHINE, win32::kInstalledProgramsKey, values);
  return values;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream stream(line);
  for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
  return fields;
}

// A path as Windows compares it, in UTF-8: the package names "experts" where the disk has "Experts".
std::string PathKey(std::wstring path) {
  CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  return win32::Utf8FromWide(path);
}

std::string PathKey(const std::string& path) { return PathKey(win32::WideFromUtf8(path)); }

// What a run changed below `root`, by full path: files made or rewritten, files gone.
// The run's backup is its way back, not a change the plan tells.
struct TreeChanges {
  std::set<std::string> written, deleted;
};

// A file rewritten with the bytes it held counts too: it was written at or after `since`.
TreeChanges Changes(const std::wstring& root, const FolderFiles& before, const FolderFiles& after,
                    const FILETIME& since) {
  const auto counted = [](const std::wstring& path) {
    return path.back() != L'\\' && path.find(L"Tessaline\\backup\\") == std::wstring::npos;
  };
  const auto writtenSince = [&](const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    return GetFileAttributesExW((root + L"\\" + path).c_str(), GetFileExInfoStandard, &data) &&
           CompareFileTime(&data.ftLastWriteTime, &since) >= 0;
  };
  TreeChanges changes;
  for (const auto& [path, bytes] : after) {
    const auto was = before.find(path);
    if (counted(path) && (was == before.end() || was->second != bytes || writtenSince(path))) {
      changes.written.insert(PathKey(root + L"\\" + path));
    }
  }
  for (const auto& [path, bytes] : before) {
    if (counted(path) && !after.count(path)) changes.deleted.insert(PathKey(root + L"\\" + path));
  }
  return changes;
}

// The files a plan says the run writes and deletes, and the verbs it uses.
TreeChanges Planned(const std::string& plan, std::set<std::string>& verbs) {
  TreeChanges planned;
  for (const std::string& line : Lines(plan)) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() < 2) {
      ADD_FAILURE() << "a line without a path: " << line;
      continue;
    }
    const std::string& verb = fields[0];
    verbs.insert(verb);
    if (verb == "copy" || verb == "replace" || verb == "edit" || verb == "record" || verb == "put back") {
      planned.written.insert(PathKey(fields[1]));
    } else if (verb == "delete") {
      planned.deleted.insert(PathKey(fields[1]));
    }
    const std::string kept = "original kept in ";
    if (verb == "replace" && fields.size() > 2 && fields[2].rfind(kept, 0) == 0) {
      planned.written.insert(PathKey(fields[2].substr(kept.size())));
    }
  }
  return planned;
}

class PlanTest : public UnicodeSceneTest {
 protected:
  void SetUp() override {
    UnicodeSceneTest::SetUp();
    if (!IsSkipped()) MakePortableProcessor();
  }

  std::wstring Folders() const {
    return L" /provider=" + Quoted(Provider()) + L" /processor=" + Quoted(Processor());
  }
  std::wstring LogFile() const { return temp / L"журнал.log"; }

  SilentRun Run(const std::wstring& arguments) const {
    DeleteFileW((temp / L"out.txt").c_str());
    return RunWithoutWindows(exe, StartFolder(), arguments, temp / L"err.txt", temp / L"out.txt");
  }

  // Runs the plan, checks that it changed nothing and went ahead, and returns its text.
  std::string PlanChangingNothing(const std::wstring& arguments) const {
    const FolderFiles files = FilesBelow(Terminals());
    const Values key = InstalledProgramsKey();
    const SilentRun plan = Run(arguments);
    EXPECT_EQ(plan.exitCode, std::optional<DWORD>(0)) << plan.standardError;
    EXPECT_FALSE(plan.windowAppeared);
    EXPECT_EQ(plan.standardError, "");
    EXPECT_EQ(FilesBelow(Terminals()), files);
    EXPECT_EQ(InstalledProgramsKey(), key);
    return plan.standardOutput;
  }

  // The plan's files against what the real run then changed.
  void ExpectRunDoesWhatPlanned(const std::string& plan, const std::wstring& arguments,
                                const std::set<std::string>& expectedVerbs) const {
    std::set<std::string> verbs;
    const TreeChanges planned = Planned(plan, verbs);
    for (const std::string& verb : expectedVerbs) EXPECT_TRUE(verbs.count(verb)) << verb << " in\n" << plan;
    const FolderFiles before = FilesBelow(Terminals());
    // File times are coarser than a run is short: every file there is dated before it.
    Sleep(50);
    FILETIME start;
    GetSystemTimeAsFileTime(&start);
    const SilentRun run = Run(arguments);
    ASSERT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
    const TreeChanges done = Changes(Terminals(), before, FilesBelow(Terminals()), start);
    EXPECT_EQ(done.written, planned.written) << plan;
    EXPECT_EQ(done.deleted, planned.deleted) << plan;
  }
};

TEST_F(PlanTest, AnInstallationPlanChangesNothingAndNamesWhatTheRunChanges) {
  // The trader's own library, which the run keeps as its original.
  temp.WriteFile(Provider().substr(temp.Path().size() + 1) + L"\\Experts\\Libraries\\StdLib.ex4", "the trader's");
  const std::string plan = PlanChangingNothing(L"/plan" + Folders() + L" /provider-chart=图表");
  ASSERT_FALSE(plan.empty());
  ExpectRunDoesWhatPlanned(plan, L"/silent" + Folders() + L" /provider-chart=图表",
                           {"copy", "replace", "edit", "record", "list"});
  EXPECT_NE(plan.find("StdLib.ex4\toriginal kept in "), std::string::npos) << plan;
  // The block added, and where.
  EXPECT_NE(plan.find("\tadd Vantrel to "), std::string::npos) << plan;
  EXPECT_EQ(plan.find("\tremove "), std::string::npos) << plan;
  for (const std::string& line : Lines(plan)) EXPECT_NE(line.find('\t'), std::string::npos) << line;

  // Installed once: the files hold the package's bytes already; the old blocks come out.
  const std::string again = PlanChangingNothing(L"/plan" + Folders() + L" /provider-chart=图表");
  EXPECT_NE(again.find("\tremove 1 block, add Vantrel to "), std::string::npos) << again;
  ExpectRunDoesWhatPlanned(again, L"/silent" + Folders() + L" /provider-chart=图表", {"edit", "record"});
}

TEST_F(PlanTest, AnUninstallationPlanChangesNothingAndNamesWhatTheRunChanges) {
  ASSERT_EQ(Run(L"/silent" + Folders() + L" /provider-chart=图表").exitCode, std::optional<DWORD>(0));
  const std::string plan = PlanChangingNothing(L"/uninstall /plan" + Folders());
  ExpectRunDoesWhatPlanned(plan, L"/uninstall /silent" + Folders(), {"delete", "edit", "unlist"});
  EXPECT_NE(plan.find("\tremove 1 block\r\n"), std::string::npos) << plan;
}

// Each refused as the real run refuses it: the same exit code and message, nothing on standard
// output, nothing changed.
TEST_F(PlanTest, ARefusedPlanIsTheRunsOwnRefusal) {
  struct Case {
    const char* name;
    std::wstring plan, run;
  };
  const std::wstring sameTerminal = L" /provider=" + Quoted(Processor()) + L" /processor=" + Quoted(Processor());
  const std::wstring noTerminal = L" /provider=" + Quoted(temp / L"nowhere");
  const Case cases[] = {
      {"one terminal twice", L"/plan" + sameTerminal, L"/silent" + sameTerminal},
      {"a chart that is not there", L"/plan" + Folders() + L" /provider-chart=missing",
       L"/silent" + Folders() + L" /provider-chart=missing"},
      {"uninstalling from no terminal", L"/uninstall /plan" + noTerminal, L"/uninstall /silent" + noTerminal},
  };
  for (const Case& c : cases) {
    const FolderFiles files = FilesBelow(Terminals());
    const Values key = InstalledProgramsKey();
    const SilentRun plan = Run(c.plan);
    EXPECT_EQ(FilesBelow(Terminals()), files) << c.name;
    EXPECT_EQ(InstalledProgramsKey(), key) << c.name;
    const SilentRun run = Run(c.run);
    EXPECT_EQ(plan.exitCode, std::optional<DWORD>(1)) << c.name;
    EXPECT_EQ(plan.exitCode, run.exitCode) << c.name;
    EXPECT_NE(plan.standardError, "") << c.name;
    EXPECT_EQ(plan.standardError, run.standardError) << c.name;
    EXPECT_EQ(plan.standardOutput, "") << c.name;
  }
}

// The processor's edit line, the only one that adds Quorbin.
std::string ProcessorEditLine(const std::string& plan) {
  std::string found;
  for (const std::string& line : Lines(plan)) {
    if (line.rfind("edit\t", 0) == 0 && line.find("\tremove 1 block, add Quorbin to ") != std::string::npos) {
      EXPECT_EQ(found, "") << plan;
      found = line;
    }
  }
  return found;
}

TEST_F(PlanTest, AnUpdatesPlanNamesTheTradersInputsItKeeps) {
  const std::wstring chart = Processor() + L"\\profiles\\default\\график.chr";
  ASSERT_EQ(Run(L"/silent" + Folders()).exitCode, std::optional<DWORD>(0));
  ASSERT_NO_FATAL_FAILURE(EditProfile(temp, chart, "LotSize=0.10000000", "LotSize=0.50000000"));

  const std::string kept = ProcessorEditLine(PlanChangingNothing(L"/plan" + Folders()));
  EXPECT_EQ(kept, "edit\t" + win32::Utf8FromWide(chart) +
                      "\tremove 1 block, add Quorbin to USDJPY (график), keeping LotSize=0.50000000");
  const std::string preset = ProcessorEditLine(PlanChangingNothing(L"/plan" + Folders() + L" /inputs=preset"));
  EXPECT_EQ(preset, "edit\t" + win32::Utf8FromWide(chart) + "\tremove 1 block, add Quorbin to USDJPY (график)");

  const FolderFiles files = FilesBelow(Terminals());
  const SilentRun bad = Run(L"/plan" + Folders() + L" /inputs=bad");
  EXPECT_EQ(bad.exitCode, std::optional<DWORD>(2));
  EXPECT_FALSE(bad.windowAppeared);
  EXPECT_EQ(bad.standardError, "The option /inputs takes keep or preset, not \"bad\"\r\n\r\n" +
                                   win32::Utf8FromWide(installer::kUsage) + "\r\n");
  EXPECT_EQ(bad.standardOutput, "");
  EXPECT_EQ(FilesBelow(Terminals()), files);
}

TEST_F(PlanTest, ARealRunsLogStartsWithThePlan) {
  const std::string plan = PlanChangingNothing(L"/plan" + Folders());
  const SilentRun run = Run(L"/silent" + Folders() + L" /log=" + Quoted(LogFile()));
  ASSERT_EQ(run.exitCode, std::optional<DWORD>(0)) << run.standardError;
  std::vector<std::string> logged;
  for (const std::string& line : Lines(FilesBelow(temp.Path()).at(L"журнал.log"))) {
    const std::size_t text = line.find("  ");  // after the time stamp
    logged.push_back(text == std::string::npos ? line : line.substr(text + 2));
  }
  const std::vector<std::string> planned = Lines(plan);
  // After the three lines that name the run.
  ASSERT_GE(logged.size(), planned.size() + 3);
  EXPECT_EQ(std::vector<std::string>(logged.begin() + 3, logged.begin() + 3 + planned.size()), planned);
}

}  // namespace
