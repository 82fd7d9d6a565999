/*
 * Keeps one entry under the uninstall key that lists the terminals and calls a copy of the running
 * program. Functions that change the list open that key, fold the entries of earlier versions into
 * the one entry, read the whole list, change it in memory and write it back as a single value.
 * ListedTerminalsAsTheyStand gathers the same terminals through read-only handles. A value that
 * cannot be written throws InstallError, while an entry that cannot be opened for reading counts
 * as absent.
 */
#include "registration.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <variant>

#include "core/command_line.h"
#include "files/file_kinds.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "run/install_record_file.h"
#include "terminals/terminal_resolution.h"
#include "tessaline_version.h"
#include "win32/command_line_words.h"
#include "win32/executable_path.h"
#include "win32/known_folders.h"
#include "win32/long_path.h"
#include "win32/registry_text.h"
#include "win32/unique_handle.h"

namespace installer {

namespace {

// Holds one string per terminal, as ListedTerminalText writes it and ListedTerminalFromText reads
// it.
constexpr const wchar_t* kTerminalsValue = L"TessalineTerminals";
// What entries of earlier versions, one per pair, held besides the list's own values.
constexpr const wchar_t* kOldEntryPrefix = L"Tessaline ";
constexpr const wchar_t* kOldProviderValue = L"TessalineProviderFolder";
constexpr const wchar_t* kOldProcessorValue = L"TessalineProcessorFolder";

std::wstring ProgramFilesFolder() {
  std::wstring folder = win32::ProgramFilesFolder();
  if (folder.empty()) throw InstallError(L"Cannot find the program files folder");
  return folder;
}

InstallError CannotRegister(LONG error) {
  return InstallError(L"Cannot add Tessaline to the installed programs. " + SystemErrorText(static_cast<DWORD>(error)));
}

// The size is in bytes and counts the terminating null: "Tessaline" has 9 characters, so (9 + 1) *
// 2 = 20 bytes are written.
void SetText(HKEY key, const wchar_t* name, const std::wstring& value) {
  const LONG result = RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
}

void SetNumber(HKEY key, const wchar_t* name, DWORD value) {
  const LONG result = RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
}

// The strings of a REG_SZ or REG_MULTI_SZ value; nothing when it is missing.
std::vector<std::wstring> Texts(HKEY key, const wchar_t* name) {
  return win32::RegistryTexts(key, name, RRF_RT_REG_SZ | RRF_RT_REG_MULTI_SZ);
}

// A missing value and an empty one both give an empty string; OldTerminal takes either as no
// terminal on that side.
std::wstring Text(HKEY key, const wchar_t* name) {
  std::vector<std::wstring> texts = Texts(key, name);
  return texts.empty() ? std::wstring() : std::move(texts.front());
}

std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// Creates the key when it is missing. It asks for write access even when the caller only wants to
// read the list, so ListedTerminals throws too where the process may not write.
win32::RegistryKey OpenList() {
  HKEY opened = nullptr;
  const LONG result = RegCreateKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                                      &opened, nullptr);
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
  return win32::RegistryKey(opened);
}

// Gives an empty handle on any failure, not only when the entry is missing; callers then treat the
// entry as absent.
win32::RegistryKey OpenEntry(HKEY list) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(list, kEntryName, 0, KEY_READ | KEY_WRITE, &opened) != ERROR_SUCCESS) return {};
  return win32::RegistryKey(opened);
}

// The entry with the list's own values, created when missing.
win32::RegistryKey CreateEntry(HKEY list) {
  HKEY opened = nullptr;
  const LONG result =
      RegCreateKeyExW(list, kEntryName, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &opened, nullptr);
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
  win32::RegistryKey entry(opened);
  // The values below are written on every call, so an entry that exists already takes on this
  // version's name and number. The list of terminals is not touched here.
  const std::wstring uninstaller = UninstallerPath();
  // The path is quoted because the program files folder usually has spaces in its name; unquoted,
  // the command would be split there.
  const std::wstring uninstall = Quoted(uninstaller) + L" /uninstall /all";
  SetText(entry.Get(), L"DisplayName", L"Tessaline " TESSALINE_VERSION_WIDE);
  SetText(entry.Get(), L"DisplayVersion", TESSALINE_VERSION_WIDE);
  SetText(entry.Get(), L"Publisher", L"Tessaline");
  SetText(entry.Get(), L"DisplayIcon", uninstaller);
  SetText(entry.Get(), L"UninstallString", uninstall);
  SetText(entry.Get(), L"QuietUninstallString", uninstall + L" /silent");
  // With these two set, Windows offers only removal for the entry, no change or repair.
  SetNumber(entry.Get(), L"NoModify", 1);
  SetNumber(entry.Get(), L"NoRepair", 1);
  return entry;
}

// A string that ListedTerminalFromText does not accept is passed over. Callers write back what
// they read here, so such a string is gone from the value after the next write.
std::vector<ListedTerminal> ReadTerminals(HKEY entry) {
  std::vector<ListedTerminal> terminals;
  for (const std::wstring& text : Texts(entry, kTerminalsValue)) {
    if (std::optional<ListedTerminal> listed = ListedTerminalFromText(text)) terminals.push_back(std::move(*listed));
  }
  return terminals;
}

// Written in one call: the list is whole before and after.
void WriteTerminals(HKEY entry, const std::vector<ListedTerminal>& terminals) {
  // Each string ends with a null and one more null ends the list: strings of 3 and 4 characters
  // make 3 + 1 + 4 + 1 + 1 = 10 characters, 20 bytes. The size must come from value.size(), since
  // a length counted up to the first null would cover only the first string.
  std::wstring value;
  for (const ListedTerminal& listed : terminals) value += ListedTerminalText(listed) + L'\0';
  value += L'\0';
  const LONG result = RegSetValueExW(entry, kTerminalsValue, 0, REG_MULTI_SZ,
                                     reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>(value.size() * sizeof(wchar_t)));
  if (result != ERROR_SUCCESS) throw CannotRegister(result);
}

// Adds the terminal, or takes its place when it is listed already under any spelling.
void AddOrUpdate(std::vector<ListedTerminal>& terminals, const ListedTerminal& added) {
  for (ListedTerminal& listed : terminals) {
    if (SameTerminalFolder(listed.terminal, added.terminal)) {
      // The side is replaced along with the folders, so a folder is listed once, under the side it
      // was last added with.
      listed = added;
      return;
    }
  }
  terminals.push_back(added);
}

// Names of the entries of earlier versions.
std::vector<std::wstring> OldEntries(HKEY list) {
  std::vector<std::wstring> names;
  for (DWORD index = 0;; ++index) {
    wchar_t name[256];
    // The call overwrites length with the length of the name found, so it is set again for each
    // key. A key name has at most 255 characters, so it fits with its null.
    DWORD length = static_cast<DWORD>(std::size(name));
    const LONG result = RegEnumKeyExW(list, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (result == ERROR_NO_MORE_ITEMS) break;
    if (result != ERROR_SUCCESS) continue;
    // The prefix ends with a space, so "Tessaline 7" is taken and the current entry, "Tessaline",
    // is not. FoldOldEntries deletes every key named here, so the current one must stay out.
    if (std::wstring_view(name, length).substr(0, std::wcslen(kOldEntryPrefix)) == kOldEntryPrefix) {
      names.emplace_back(name, length);
    }
  }
  return names;
}

// A terminal of an earlier entry: its data folder as that entry kept it (the full name in upper
// case), the chosen folder from its uninstall command.
std::optional<ListedTerminal> OldTerminal(Side role, const std::wstring& dataFolder,
                                          const std::optional<std::wstring>& chosenFolder) {
  // An entry without this side's value has no terminal to give for it.
  if (dataFolder.empty()) return std::nullopt;
  ListedTerminal listed{role, {}};
  listed.terminal.dataFolder = dataFolder;
  if (chosenFolder) {
    // The chosen folder gives the data folder's own spelling, when it still stands for it.
    std::optional<Terminal> resolved = ResolveTerminal(*chosenFolder);
    if (resolved && SameTerminalFolder(*resolved, listed.terminal)) {
      listed.terminal = std::move(*resolved);
      return listed;
    }
  }
  // The chosen folder is unknown, no longer resolves or now leads to another terminal. The layout
  // is then judged by whether the marker folder exists in the data folder, and the data folder
  // stands in for a chosen folder that is not known.
  listed.terminal.layout = IsFolder(dataFolder + FoldersOf(TerminalLayout::DataFolder).marker)
                               ? TerminalLayout::DataFolder
                               : TerminalLayout::Classic;
  listed.terminal.chosenFolder = chosenFolder.value_or(dataFolder);
  listed.terminal.installationFolder = listed.terminal.chosenFolder;
  return listed;
}

// The terminals of the entries of earlier versions named, added to `terminals`; reads only.
void AddOldEntries(HKEY list, const std::vector<std::wstring>& names, std::vector<ListedTerminal>& terminals) {
  for (const std::wstring& name : names) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(list, name.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) continue;
    const win32::RegistryKey old(opened);
    // Keeps its default state when the uninstall command cannot be split into words or does not
    // parse to a CommandLine.
    CommandLine uninstall;
    try {
      const auto parsed = ParseCommandLine(win32::CommandLineWords(Text(old.Get(), L"UninstallString").c_str()));
      if (const auto* line = std::get_if<CommandLine>(&parsed)) uninstall = *line;
    } catch (const std::runtime_error&) {
      // Without its chosen folders the terminals are still known by their data folders.
    }
    const std::pair<Side, const wchar_t*> sides[] = {{Side::Provider, kOldProviderValue},
                                                     {Side::Processor, kOldProcessorValue}};
    for (const auto& [side, value] : sides) {
      const std::optional<std::wstring>& chosen = side == Side::Provider ? uninstall.provider : uninstall.processor;
      if (std::optional<ListedTerminal> listed = OldTerminal(side, Text(old.Get(), value), chosen)) {
        // Old pairs A-B and A-C give three terminals, not four. A later entry replaces what an
        // earlier one, or the current entry, said of the same folder.
        AddOrUpdate(terminals, *listed);
      }
    }
  }
}

// The old entries are deleted only after the new list is written, so a throw before that leaves
// them all in place. Folding again does no harm, because AddOrUpdate finds the terminals already
// listed.
void FoldOldEntries(HKEY list) {
  const std::vector<std::wstring> names = OldEntries(list);
  // Without old entries nothing is created, so merely asking for the list makes no entry.
  if (names.empty()) return;
  const win32::RegistryKey entry = CreateEntry(list);
  std::vector<ListedTerminal> terminals = ReadTerminals(entry.Get());
  AddOldEntries(list, names, terminals);
  WriteTerminals(entry.Get(), terminals);
  for (const std::wstring& name : names) RegDeleteTreeW(list, name.c_str());
}

// Deletes the file now, or at the next restart when it is in use.
void RemoveFileSoon(const std::wstring& path) {
  const std::wstring longPath = win32::LongPath(path);
  if (!DeleteFileW(longPath.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  }
}

// Windows removes only an empty folder, now or at the restart, so one that holds other files
// stays.
void RemoveFolderSoon(const std::wstring& path) {
  if (!RemoveDirectoryW(win32::LongPath(path).c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  }
}

void CopyUninstaller() {
  const std::wstring uninstaller = UninstallerPath();
  const std::wstring folder = uninstaller.substr(0, uninstaller.rfind(L'\\'));
  // The result is not checked, since the folder usually exists already; if it could not be made,
  // the copy below fails and reports it.
  CreateDirectoryW(win32::LongPath(folder).c_str(), nullptr);
  const std::wstring image = win32::RunningExecutablePath();
  if (image.empty()) throw InstallError(L"Cannot find the installer's own file");
  // A file cannot be copied onto itself: a run started from the uninstaller keeps it as it is.
  if (!win32::SameFileName(win32::FullPath(image), win32::FullPath(uninstaller)) &&
      !CopyFileW(win32::LongPath(image).c_str(), win32::LongPath(uninstaller).c_str(), FALSE)) {
    throw CannotCreateFile(uninstaller, GetLastError());
  }
}

}  // namespace

std::wstring UninstallerPath() { return ProgramFilesFolder() + L"\\Tessaline\\uninstall.exe"; }

std::vector<ListedTerminal> ListedTerminals() {
  const win32::RegistryKey list = OpenList();
  FoldOldEntries(list.Get());
  // Opened after the folding, which may have just created the entry.
  const win32::RegistryKey entry = OpenEntry(list.Get());
  return entry ? ReadTerminals(entry.Get()) : std::vector<ListedTerminal>();
}

std::vector<ListedTerminal> ListedTerminalsAsTheyStand() {
  HKEY opened = nullptr;
  // Read access is enough here, and a key that cannot be opened gives an empty list, where
  // ListedTerminals would throw.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) return {};
  const win32::RegistryKey list(opened);
  std::vector<ListedTerminal> terminals;
  if (RegOpenKeyExW(list.Get(), kEntryName, 0, KEY_READ, &opened) == ERROR_SUCCESS) {
    // The temporary owner lives until the end of the statement, so the key is still open while its
    // terminals are read.
    terminals = ReadTerminals(win32::RegistryKey(opened).Get());
  }
  AddOldEntries(list.Get(), OldEntries(list.Get()), terminals);
  return terminals;
}

void RegisterUninstall(const Terminal& provider, const Terminal& processor) {
  // The copy comes first: if it fails, the registry is unchanged and no entry names an uninstaller
  // that is not there.
  CopyUninstaller();
  const win32::RegistryKey list = OpenList();
  FoldOldEntries(list.Get());
  const win32::RegistryKey entry = CreateEntry(list.Get());
  std::vector<ListedTerminal> terminals = ReadTerminals(entry.Get());
  AddOrUpdate(terminals, {Side::Provider, provider});
  // Added last, so if both arguments are the same terminal folder, it stays listed once, as the
  // processor.
  AddOrUpdate(terminals, {Side::Processor, processor});
  WriteTerminals(entry.Get(), terminals);
}

void UnlistTerminalsWithoutRecord(const Terminal& provider, const Terminal& processor) {
  std::vector<Terminal> bare;
  for (const Terminal* terminal : {&provider, &processor}) {
    if (!HasInstallRecord(*terminal)) bare.push_back(*terminal);
  }
  try {
    // An empty vector must not be passed on: with nothing listed, UnlistTerminals would go on to
    // delete the entry and the uninstaller.
    if (!bare.empty()) UnlistTerminals(bare);
  } catch (const InstallError&) {
    // An uninstallation of a terminal without a record says it was never installed there.
  }
}

InstallListing UninstallEntryListing() {
  // RegisterUninstall can serve twice in one run because a second call only updates the terminals
  // it listed before.
  return {RegisterUninstall, UnlistTerminalsWithoutRecord, RegisterUninstall};
}

void UnlistTerminals(const std::vector<Terminal>& terminals) {
  const win32::RegistryKey list = OpenList();
  FoldOldEntries(list.Get());
  if (win32::RegistryKey entry = OpenEntry(list.Get())) {
    std::vector<ListedTerminal> left = ReadTerminals(entry.Get());
    // Terminals are matched by folder alone; the side they are listed under does not count.
    left.erase(std::remove_if(left.begin(), left.end(),
                              [&terminals](const ListedTerminal& listed) {
                                return std::any_of(terminals.begin(), terminals.end(), [&](const Terminal& terminal) {
                                  return SameTerminalFolder(listed.terminal, terminal);
                                });
                              }),
               left.end());
    // Other terminals still need the entry and the uninstaller, so both stay.
    if (!left.empty()) {
      WriteTerminals(entry.Get(), left);
      return;
    }
    // Closed before the deletion, because a deleted key lingers until its last handle is closed.
    entry.Reset();
    RegDeleteTreeW(list.Get(), kEntryName);
  }
  // Also reached when there was no entry, so an uninstaller left without one is removed too.
  const std::wstring uninstaller = UninstallerPath();
  // The file goes before its folder: the folder must be empty to be removed, and removals put off
  // to the restart are done in the order they were asked for.
  RemoveFileSoon(uninstaller);
  RemoveFolderSoon(uninstaller.substr(0, uninstaller.rfind(L'\\')));
}

}  // namespace installer
