/*
 * Reads back the machine's uninstall list in the registry and wipes Tessaline's traces from it.
 * The entry readers join one list path with an entry name and turn a failed read into an empty
 * result, so a test sees a missing value as nothing. The wipe takes its names from the same
 * enumeration the tests read, then removes the uninstaller's copy. A global test environment runs
 * it before the first test and after the last.
 */
#include "installed_programs.h"

#include <gtest/gtest.h>

#include "win32/known_folders.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace {

constexpr const wchar_t* kList = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

win32::RegistryKey OpenList(REGSAM access) {
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_LOCAL_MACHINE, kList, 0, access, &key);
  return win32::RegistryKey(key);
}

// Every installation of the tests adds its entry: none stays behind them.
class CleanList : public testing::Environment {
 public:
  void SetUp() override { ForgetInstalledPrograms(); }
  void TearDown() override { ForgetInstalledPrograms(); }
};

// GoogleTest owns and deletes the environment once it is registered; this runs before main, and
// the pointer itself is never read.
[[maybe_unused]] testing::Environment* const kCleanList = testing::AddGlobalTestEnvironment(new CleanList);

}  // namespace

std::vector<std::wstring> TessalineEntries() {
  std::vector<std::wstring> names;
  const win32::RegistryKey list = OpenList(KEY_READ);
  for (DWORD index = 0; list; ++index) {
    wchar_t name[256];
    DWORD length = static_cast<DWORD>(std::size(name));
    if (RegEnumKeyExW(list.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    const std::wstring entry(name, length);
    // rfind at position 0 is a prefix test: "Tessaline 1a" counts, "Tessalines" does not.
    if (entry == L"Tessaline" || entry.rfind(L"Tessaline ", 0) == 0) names.push_back(entry);
  }
  return names;
}

std::optional<std::wstring> EntryText(const std::wstring& entry, const wchar_t* value) {
  const std::wstring key = std::wstring(kList) + L"\\" + entry;
  wchar_t text[2048];
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text);
}

std::optional<std::vector<std::wstring>> EntryTexts(const std::wstring& entry, const wchar_t* value) {
  const std::wstring key = std::wstring(kList) + L"\\" + entry;
  wchar_t texts[8192] = {};
  // Two characters are held back from the zeroed buffer, so an empty string still ends the loop
  // below.
  DWORD size = sizeof texts - 2 * sizeof(wchar_t);
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_MULTI_SZ, nullptr, texts, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::vector<std::wstring> strings;
  for (const wchar_t* text = texts; *text; text += std::wcslen(text) + 1) strings.emplace_back(text);
  return strings;
}

std::optional<DWORD> EntryNumber(const std::wstring& entry, const wchar_t* value) {
  const std::wstring key = std::wstring(kList) + L"\\" + entry;
  DWORD number = 0;
  DWORD size = sizeof number;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), value, RRF_RT_REG_DWORD, nullptr, &number, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return number;
}

std::wstring UninstallerCopy() { return win32::ProgramFilesFolder() + L"\\Tessaline\\uninstall.exe"; }

bool DeletedAtRestart(const std::wstring& path) {
  wchar_t renames[8192];
  DWORD size = sizeof renames;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager",
                   L"PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, renames, &size) != ERROR_SUCCESS) {
    return false;
  }
  // Pairs of "\??\<source>" and the target, empty for a deletion.
  for (const wchar_t* entry = renames; *entry; entry += std::wcslen(entry) + 1) {
    const wchar_t* target = entry + std::wcslen(entry) + 1;
    if (win32::SameFileName(std::wstring(L"\\??\\") + path, entry) && *target == L'\0') return true;
    // Stepping on from the target lands on the next pair's source, also when the target is empty:
    // its length is 0 and the loop adds 1.
    entry = target;
  }
  return false;
}

void ForgetInstalledPrograms() {
  const win32::RegistryKey list = OpenList(KEY_READ | KEY_WRITE);
  if (list) {
    // The names are gathered before the first deletion, since deleting during an enumeration by
    // index would shift the entries still to come.
    for (const std::wstring& entry : TessalineEntries()) RegDeleteTreeW(list.Get(), entry.c_str());
  }
  const std::wstring copy = UninstallerCopy();
  DeleteFileW(win32::LongPath(copy).c_str());
  // Works only on an empty folder, so the file goes first.
  RemoveDirectoryW(win32::LongPath(copy.substr(0, copy.rfind(L'\\'))).c_str());
}
