#pragma once
// The backup folders of a terminal, <terminal folder>\Tessaline\backup\<name>: one per run that
// changed files there, holding their originals at their paths relative to the terminal folder.
// A name is the run's local start time, YYYYMMDD-HHMMSS, followed by -2, -3 ... when a folder of
// that name exists already. Which folder is newest is told by the run order file, not by names.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

// Relative to the terminal folder.
inline constexpr const wchar_t* kBackupFolders = L"Tessaline\\backup";
inline constexpr std::size_t kKeptBackupFolders = 5;

struct LocalTime {
  int year, month, day, hour, minute, second;
};

// "20261214-153000".
std::wstring BackupStamp(const LocalTime& time);

// The stamp for attempt 1, "<stamp>-<attempt>" after it.
std::wstring BackupFolderName(std::wstring_view stamp, int attempt);

// The attempt for a new folder of `stamp` among the folders `names`: 1 when none carries that
// stamp, else one past the highest, even where a lower one is free again.
int NextBackupAttempt(const std::vector<std::wstring>& names, std::wstring_view stamp);

// The backup folders among `names`, oldest run first: those that `runOrder` (the run order file,
// oldest first) does not list, made by versions that kept none, by name (-10 after -9); then the
// listed ones by their last place in it, whatever their names say, since a clock that was once
// ahead names an older folder as if it were newer. Names of other forms are no backup folders.
std::vector<std::wstring> BackupFoldersByRun(const std::vector<std::wstring>& names,
                                             const std::vector<std::wstring>& runOrder);

// Of backup folders oldest run first, those to remove so that the `keep` newest remain.
std::vector<std::wstring> BackupFoldersToRemove(const std::vector<std::wstring>& byRun, std::size_t keep);

// The run order file, <terminal folder>\Tessaline\backup\runs.txt: one folder name a line, oldest
// first, CR LF ends. Reading skips blanks around names and blank lines.
inline constexpr const wchar_t* kRunOrderFile = L"Tessaline\\backup\\runs.txt";
std::string RunOrderText(const std::vector<std::wstring>& byRun);
std::vector<std::wstring> ParseRunOrder(std::string_view text);

}  // namespace installer
