#pragma once
// The backup folders of a terminal, <terminal folder>\Tessaline\backup\<name>: one per run that
// changed files there, holding their originals at their paths relative to the terminal folder.
// A name is the run's local start time, YYYYMMDD-HHMMSS, followed by -2, -3 ... when a folder of
// that name exists already, so that the newest folder's name is always the last.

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

// Of the folders `names`, the backup folders to remove so that `newest` (the run's own, also
// when the clock went back) and the `keep` - 1 newest others remain, oldest first. Time order is
// name order, except that -10 comes after -9; names of other forms are no backup folders and
// never removed.
std::vector<std::wstring> BackupFoldersToRemove(const std::vector<std::wstring>& names, std::wstring_view newest,
                                                std::size_t keep);

}  // namespace installer
