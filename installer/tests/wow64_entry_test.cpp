// The shipped 32-bit installer on 64-bit Windows lives under WoW64's redirections: its entry in
// the list of installed programs lands in the registry's 32-bit view, stored below
// Software\WOW6432Node, and its %ProgramFiles% is "Program Files (x86)", which receives the
// uninstaller copy. The list shows the entries of both views, so the uninstall string found there
// must name that copy. A 64-bit build of the installer would write to the 64-bit places instead.
// The test reads the registry's keys where they are stored, through the 64-bit view, and the
// folders by their own names, so that its own redirection hides nothing.

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <set>
#include <string>

#include "installed_programs.h"
#include "program_run.h"
#include "temp_folder.h"
#include "terminal_folders.h"
#include "win32/unique_handle.h"

namespace {

constexpr const wchar_t* kList32 = L"Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const wchar_t* kList64 = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

win32::RegistryKey OpenStored(const std::wstring& path) {
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key);
  return win32::RegistryKey(key);
}

// Tessaline's entries stored below one list key.
std::set<std::wstring> EntriesBelow(const wchar_t* list) {
  std::set<std::wstring> names;
  const win32::RegistryKey key = OpenStored(list);
  for (DWORD index = 0; key; ++index) {
    wchar_t name[256];
    DWORD length = static_cast<DWORD>(std::size(name));
    if (RegEnumKeyExW(key.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    // The one entry, and any per-pair entry of an earlier version.
    const std::wstring entry(name, length);
    if (entry == L"Tessaline" || entry.rfind(L"Tessaline ", 0) == 0) names.insert(entry);
  }
  return names;
}

std::optional<std::wstring> StoredText(const std::wstring& key, const wchar_t* value) {
  const win32::RegistryKey opened = OpenStored(key);
  wchar_t text[2048];
  DWORD size = sizeof text;
  if (!opened || RegGetValueW(opened.Get(), nullptr, value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text);
}

std::wstring EnvironmentText(const wchar_t* name) {
  wchar_t text[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(name, text, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(text, length) : std::wstring();
}

class Wow64EntryTest : public testing::Test {
 protected:
  void SetUp() override {
    BOOL wow64 = FALSE;
    if (!IsWow64Process(GetCurrentProcess(), &wow64) || !wow64) {
      GTEST_SKIP() << "a 32-bit system has one registry view and one program files folder";
    }
    ForgetInstalledPrograms();
    exe = MakePackage(temp);
    provider = MakeTerminal(temp, L"provider", {{L"chart01.chr", ChartProfile("EURUSD")}});
    processor = MakeTerminal(temp, L"processor", {{L"chart01.chr", ChartProfile("USDJPY")}});
  }
  void TearDown() override { ForgetInstalledPrograms(); }

  SilentRun Run(const std::wstring& program, const std::wstring& arguments) const {
    return RunWithoutWindows(program, temp.Path(), arguments, temp / L"standard error.txt");
  }

  TempFolder temp;
  std::wstring exe, provider, processor;
};

TEST_F(Wow64EntryTest, EntryAndCopyGoWhereWindowsKeepsA32BitProgramAndUninstallFromThere) {
  const std::wstring copy = EnvironmentText(L"ProgramFiles(x86)") + L"\\Tessaline\\uninstall.exe";
  const std::wstring copy64 = EnvironmentText(L"ProgramW6432") + L"\\Tessaline\\uninstall.exe";
  ASSERT_NE(copy, copy64);
  const std::set<std::wstring> entries64 = EntriesBelow(kList64);
  const bool copy64Existed = FileExists(copy64);

  const SilentRun install = Run(exe, L"/silent /provider=\"" + provider + L"\" /processor=\"" + processor + L"\"");
  ASSERT_EQ(install.exitCode, std::optional<DWORD>(0)) << install.standardError;
  ASSERT_TRUE(FileExists(provider + L"\\experts\\Vantrel.ex4"));

  const std::set<std::wstring> entries = EntriesBelow(kList32);
  ASSERT_EQ(entries.size(), 1u);
  const std::wstring entry = std::wstring(kList32) + L"\\" + *entries.begin();
  EXPECT_EQ(EntriesBelow(kList64), entries64);
  EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(exe));
  EXPECT_EQ(FileExists(copy64), copy64Existed);
  const std::optional<std::wstring> quiet = StoredText(entry, L"QuietUninstallString");
  ASSERT_TRUE(quiet.has_value());
  const std::wstring program = L"\"" + copy + L"\" ";
  ASSERT_EQ(quiet->rfind(program, 0), 0u) << *quiet;

  // As the list runs it: the program in quotes, then its arguments.
  const SilentRun uninstall = Run(copy, quiet->substr(program.size()));
  EXPECT_EQ(uninstall.exitCode, std::optional<DWORD>(0)) << uninstall.standardError;
  EXPECT_TRUE(EntriesBelow(kList32).empty());
  EXPECT_TRUE(!FileExists(copy) || DeletedAtRestart(copy));
  EXPECT_FALSE(FileExists(provider + L"\\experts\\Vantrel.ex4")) << "the uninstallation left the provider's expert";
}

}  // namespace
