/*
 * Links an installation folder to its data folder through the origin.txt files that data folders
 * hold. DataFolderCandidates lists the folders, OriginFolder reads one name, and DataFolderOrigins
 * keeps the names folded so that lookups compare strings in memory. Only folders whose name
 * matches cost further disk access, for the marker folder and the profile time. The table is a
 * snapshot: an origin.txt changed after construction is not seen, while FindDataFolder builds a
 * fresh table for each call that gets past its first check.
 */
#include "data_folders.h"

#include <windows.h>

#include "core/origin_text.h"
#include "core/terminal_layout.h"
#include "files/file_kinds.h"
#include "files/text_file.h"
#include "win32/find_enumeration.h"
#include "win32/known_folders.h"
#include "win32/long_path.h"
#include "win32/wide_text.h"

namespace installer {

namespace {

std::optional<std::wstring> TrimmedFolderName(const std::wstring& text) {
  const std::u16string units(text.begin(), text.end());
  const std::optional<std::u16string> name = FolderNameFromText(units);
  if (!name) return std::nullopt;
  return std::wstring(name->begin(), name->end());
}

// In 100-nanosecond units, with 0 for a path that cannot be queried, so that such a folder loses
// to one with a real time.
ULONGLONG LastWriteTime(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(win32::LongPath(path).c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace

std::wstring RoamingApplicationDataFolder() { return win32::RoamingApplicationDataFolder(); }

std::optional<std::wstring> OriginFolder(const std::wstring& dataFolder) {
  const std::optional<std::wstring> text = ReadSmallTextFile(PathIn(dataFolder, L"origin.txt"), kMaxOriginBytes);
  if (!text) return std::nullopt;
  return TrimmedFolderName(*text);
}

std::vector<std::wstring> DataFolderCandidates(const std::wstring& applicationData) {
  std::vector<std::wstring> folders;
  if (applicationData.empty()) return folders;
  const std::wstring terminals = applicationData + L"\\MetaQuotes\\Terminal";
  for (win32::FindEnumeration entries(PathIn(terminals, L"*")); entries.Current(); entries.Next()) {
    if (entries.IsFolder()) folders.push_back(PathIn(terminals, entries.Current()->cFileName));
  }
  return folders;
}

DataFolderOrigins::DataFolderOrigins(const std::wstring& applicationData) {
  for (std::wstring& dataFolder : DataFolderCandidates(applicationData)) {
    if (std::optional<std::wstring> origin = OriginFolder(dataFolder)) {
      // Folded before the move below empties origin. Both vectors grow together, so index i means
      // the same data folder in each; DataFolderOf relies on that.
      foldedNames_.push_back(win32::FoldedFileName(*origin));
      origins_.push_back({std::move(dataFolder), std::move(*origin)});
    }
  }
}

std::optional<std::wstring> DataFolderOrigins::DataFolderOf(const std::wstring& installationFolder) const {
  // The wanted name goes through the same trimming as the origin.txt names, so a trailing
  // backslash on either side does not prevent a match.
  const std::optional<std::wstring> wantedName = TrimmedFolderName(installationFolder);
  if (!wantedName) return std::nullopt;
  // Names folded once each: no system call per data folder and installation.
  const std::wstring folded = win32::FoldedFileName(*wantedName);

  std::optional<std::wstring> newest;
  ULONGLONG newestTime = 0;
  for (std::size_t i = 0; i < origins_.size(); ++i) {
    if (foldedNames_[i] != folded) continue;
    const std::wstring& dataFolder = origins_[i].dataFolder;
    const Terminal candidate = DataFolderTerminal(installationFolder, installationFolder, dataFolder);
    if (!IsFolder(dataFolder + FoldersOf(TerminalLayout::DataFolder).marker)) continue;
    // A terminal that was reinstalled, or installed again by another setup, leaves its old data
    // folder behind naming the same installation. The terminal writes its chart profiles when it
    // closes, so the data folder whose profiles changed last is the one it uses now.
    const ULONGLONG profilesTime = LastWriteTime(candidate.ActiveProfileFolder());
    // The test for no newest yet lets a first candidate with time 0 count. With times 0, 5 and 5
    // the second wins: 5 is above 0, and the third is not above 5, so a tie keeps the earlier
    // folder.
    if (!newest || profilesTime > newestTime) {
      newest = dataFolder;
      newestTime = profilesTime;
    }
  }
  return newest;
}

std::optional<std::wstring> FindDataFolder(const std::wstring& installationFolder,
                                           const std::wstring& applicationData) {
  // Checked first, so that no origin.txt is read when no answer is possible.
  if (applicationData.empty() || !TrimmedFolderName(installationFolder)) return std::nullopt;
  return DataFolderOrigins(applicationData).DataFolderOf(installationFolder);
}

}  // namespace installer
