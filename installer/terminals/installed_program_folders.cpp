#include "installed_program_folders.h"

#include <windows.h>

#include <iterator>

#include "win32/long_path.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"

namespace installer {

namespace {

constexpr const wchar_t* kInstalledPrograms = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

win32::RegistryKey OpenKey(HKEY parent, const wchar_t* name, REGSAM access) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(parent, name, 0, access, &opened) != ERROR_SUCCESS) return {};
  return win32::RegistryKey(opened);
}

// The value as text; "" when it is missing or no text (REG_EXPAND_SZ comes expanded).
std::wstring TextValue(HKEY key, const wchar_t* name) {
  std::vector<std::wstring> texts = win32::RegistryTexts(key, name, RRF_RT_REG_SZ);
  return texts.empty() ? std::wstring() : std::move(texts.front());
}

// Setups write the folder in quotes now and then, or with blanks around it.
std::wstring Unquoted(std::wstring text) {
  const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
  while (!text.empty() && blank(text.back())) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && blank(text[start])) ++start;
  text.erase(0, start);
  if (text.size() >= 2 && text.front() == L'"' && text.back() == L'"') text = text.substr(1, text.size() - 2);
  return text;
}

// A folder relative to nothing in particular would be read against this program's current folder.
bool IsFull(const std::wstring& folder) {
  return (folder.size() >= 3 && folder[1] == L':' && folder[2] == L'\\') || folder.rfind(L"\\\\", 0) == 0;
}

void AddFolders(HKEY root, REGSAM view, std::vector<std::wstring>& folders) {
  const win32::RegistryKey list = OpenKey(root, kInstalledPrograms, KEY_READ | view);
  if (!list) return;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];  // the longest name of a key
    DWORD length = static_cast<DWORD>(std::size(name));
    const LONG result = RegEnumKeyExW(list.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) return;
    if (result != ERROR_SUCCESS) continue;
    const win32::RegistryKey entry = OpenKey(list.Get(), name, KEY_QUERY_VALUE | view);
    if (!entry) continue;
    const std::wstring folder = Unquoted(TextValue(entry.Get(), L"InstallLocation"));
    if (IsFull(folder)) folders.push_back(win32::FullFolderName(folder));
  }
}

}  // namespace

std::vector<std::wstring> InstalledProgramFolders() {
  std::vector<std::wstring> folders;
  for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) AddFolders(root, view, folders);
  }
  return folders;
}

}  // namespace installer
