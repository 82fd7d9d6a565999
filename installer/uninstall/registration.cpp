/*
 * Adds a pair of terminals to Windows' list of installed programs and takes it out again.
 * RegisterUninstall first copies the running program to the uninstaller's path, then writes an
 * entry whose commands start that copy with the two chosen folders. The entry's name and two extra
 * values come from FolderKey, so UnregisterUninstall can match terminals to entries by plain
 * comparison. The entries share one uninstaller, which goes after the last of them. A failed
 * registry write while registering is thrown, while entries that cannot be opened or deleted on
 * removal are passed over.
 */
#include "registration.h"

#include <windows.h>


#include "files/file_digest.h"
#include "files/installation.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "tessaline_version.h"
#include "win32/executable_path.h"
#include "win32/known_folders.h"
#include "win32/long_path.h"
#include "win32/unique_handle.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

// Values beside the list's own, telling which terminals an entry stands for.
constexpr const wchar_t* kProviderValue = L"TessalineProviderFolder";
constexpr const wchar_t* kProcessorValue = L"TessalineProcessorFolder";

std::wstring ProgramFilesFolder() {
  std::wstring folder = win32::ProgramFilesFolder();
  if (folder.empty()) throw InstallError(L"Cannot find the program files folder");
  return folder;
}

// The full name of a terminal's data folder in upper case: one spelling per folder, whatever way
// it was chosen.
std::wstring FolderKey(const Terminal& terminal) {
  std::wstring full = win32::FullFolderName(terminal.dataFolder);
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  return full;
}

// Registry calls return their error code instead of setting GetLastError, so the code is passed
// in.
InstallError CannotRegister(LONG error) {
  return InstallError(L"Cannot add Tessaline to the installed programs. " + SystemErrorText(static_cast<DWORD>(error)));
}

void SetText(HKEY key, const wchar_t* name, const std::wstring& value) {
  // The size is in bytes and counts the final null: a text of 3 characters is stored as (3 + 1) *
  // 2 = 8 bytes.
  const LONG result = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
}

void SetNumber(HKEY key, const wchar_t* name, DWORD value) {
  const LONG result = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
}

// A missing value, or one that is not text, reads as "". The first call asks for the size in
// bytes, the second fills the buffer and sets the size really used.
std::wstring TextValue(HKEY key, const wchar_t* name) {
  DWORD size = 0;
  if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) return {};
  std::wstring value(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS) return {};
  // The size counts the final null: "AB" comes back as 6 bytes, so 3 characters, and the loop
  // below drops the null.
  value.resize(size / sizeof(wchar_t));
  while (!value.empty() && value.back() == L'\0') value.pop_back();
  return value;
}

// Names of the list's entries that are ours.
std::vector<std::wstring> OurEntries(HKEY list) {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    // A registry key's name has at most 255 characters, so the buffer has room for it and its
    // null.
    wchar_t name[256];
    DWORD length = static_cast<DWORD>(std::size(name));
    const LONG result = RegEnumKeyExW(list, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) continue;
    // The prefix ends in a space, so a name that merely begins with the same word is not taken for
    // ours.
    if (std::wstring_view(name, length).substr(0, std::wcslen(kEntryPrefix)) == kEntryPrefix) names.emplace_back(name, length);
  }
  return names;
}

// Deletes the file now, or at the next restart when it is in use.
void RemoveFileSoon(const std::wstring& path) {
  const std::wstring longPath = win32::LongPath(path);
  // A file that is already gone counts as removed.
  if (!DeleteFileW(longPath.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  }
}

// A folder that still holds the uninstaller cannot go yet. It is then queued for the restart
// behind the file, and the system works through that queue in order.
void RemoveFolderSoon(const std::wstring& path) {
  if (!RemoveDirectoryW(win32::LongPath(path).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  }
}

// Keeps a path with spaces as one argument. A folder's final backslash may stand before the
// closing quote, since CommandLineWords reads it literally.
std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

}  // namespace

std::wstring UninstallerPath() { return ProgramFilesFolder() + L"\\Tessaline\\uninstall.exe"; }

std::wstring EntryName(const Terminal& provider, const Terminal& processor) {
  // A file name cannot hold a line break, so two different pairs never join into the same text.
  // The order counts: swapping the terminals gives another entry. The first 16 hex digits keep 64
  // bits of the digest.
  const std::string digest = Sha256Hex(win32::Utf8FromWide(FolderKey(provider) + L"\n" + FolderKey(processor)));
  return kEntryPrefix + win32::WideFromUtf8(digest.substr(0, 16));
}

void RegisterUninstall(const Terminal& provider, const Terminal& processor) {
  const std::wstring uninstaller = UninstallerPath();
  const std::wstring folder = uninstaller.substr(0, uninstaller.rfind(L'\\'));
  // The result is not checked because the folder usually exists after an earlier install; if it
  // could not be made, the copy below fails and reports it.
  CreateDirectoryW(win32::LongPath(folder).c_str(), nullptr);
  const std::wstring image = win32::RunningExecutablePath();
  if (image.empty()) throw InstallError(L"Cannot find the installer's own file");
  // A file cannot be copied onto itself: a run started from the uninstaller keeps it as it is.
  if (!win32::SameFileName(win32::FullPath(image), win32::FullPath(uninstaller)) &&
      !CopyFileW(win32::LongPath(image).c_str(), win32::LongPath(uninstaller).c_str(), FALSE)) {
    throw CannotCreateFile(uninstaller, GetLastError());
  }

  const std::wstring keyPath = std::wstring(kUninstallKey) + L"\\" + EntryName(provider, processor);
  HKEY opened = nullptr;
  // Opens the pair's entry if there is one and creates it otherwise, so installing again
  // overwrites its values.
  const LONG result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                      &opened, nullptr);
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
  const win32::RegistryKey key(opened);
  // The commands and the shown name use the folders as they were chosen; the upper-case keys are
  // kept for matching.
  const std::wstring folders = L" /provider=" + Quoted(provider.chosenFolder) + L" /processor=" + Quoted(processor.chosenFolder);
  SetText(key.Get(), L"DisplayName", L"Tessaline " TESSALINE_VERSION_WIDE L" (" + provider.chosenFolder + L", " +
                                          processor.chosenFolder + L")");
  SetText(key.Get(), L"DisplayVersion", TESSALINE_VERSION_WIDE);
  SetText(key.Get(), L"Publisher", L"Tessaline");
  SetText(key.Get(), L"DisplayIcon", uninstaller);
  SetText(key.Get(), L"UninstallString", Quoted(uninstaller) + L" /uninstall" + folders);
  SetText(key.Get(), L"QuietUninstallString", Quoted(uninstaller) + L" /uninstall" + folders + L" /silent");
  SetNumber(key.Get(), L"NoModify", 1);
  SetNumber(key.Get(), L"NoRepair", 1);
  SetText(key.Get(), kProviderValue, FolderKey(provider));
  SetText(key.Get(), kProcessorValue, FolderKey(processor));
}

void UnregisterUninstall(const std::vector<Terminal>& terminals) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | KEY_WRITE, &opened) != ERROR_SUCCESS) return;
  const win32::RegistryKey list(opened);
  // The names are collected before any entry is deleted, as deleting during the enumeration would
  // shift the indexes and skip entries.
  for (const std::wstring& name : OurEntries(list.Get())) {
    HKEY entryKey = nullptr;
    if (RegOpenKeyExW(list.Get(), name.c_str(), 0, KEY_READ, &entryKey) != ERROR_SUCCESS) continue;
    win32::RegistryKey entry(entryKey);
    const std::wstring providerFolder = TextValue(entry.Get(), kProviderValue);
    const std::wstring processorFolder = TextValue(entry.Get(), kProcessorValue);
    // Closed before the deletion below, because a deleted registry key lasts until its last handle
    // is closed.
    entry.Reset();
    for (const Terminal& terminal : terminals) {
      const std::wstring folder = FolderKey(terminal);
      // One folder is enough: the entry for A and B goes even when just A is uninstalled.
      if (folder == providerFolder || folder == processorFolder) {
        RegDeleteTreeW(list.Get(), name.c_str());
        break;
      }
    }
  }
  // Reads the list afresh, so an entry that could not be deleted, or one of another pair, keeps
  // the uninstaller in place.
  if (!OurEntries(list.Get()).empty()) return;
  const std::wstring uninstaller = UninstallerPath();
  RemoveFileSoon(uninstaller);
  RemoveFolderSoon(uninstaller.substr(0, uninstaller.rfind(L'\\')));
}

}  // namespace installer
