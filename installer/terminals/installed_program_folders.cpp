#include "installed_program_folders.h"

#include <windows.h>

#include "win32/long_path.h"
#include "win32/registry_keys.h"
#include "win32/registry_text.h"

namespace installer {

namespace {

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
  const win32::RegistryKey list = win32::OpenRegistryKey(root, win32::kInstalledProgramsKey, KEY_READ | view);
  if (!list) return;
  for (const std::wstring& name : win32::SubkeyNames(list.Get())) {
    const win32::RegistryKey entry = win32::OpenRegistryKey(list.Get(), name.c_str(), KEY_QUERY_VALUE | view);
    if (!entry) continue;
    // REG_EXPAND_SZ comes expanded.
    const std::wstring folder = Unquoted(win32::FirstRegistryText(entry.Get(), L"InstallLocation", RRF_RT_REG_SZ));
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
