/*
 * Names the backup folders, orders them by run and picks those to drop. AttemptOf decides what
 * counts as a backup folder, and both numbering and ordering skip what it rejects. The order read
 * by ParseRunOrder goes into BackupFoldersByRun, whose result feeds both BackupFoldersToRemove and
 * RunOrderText. Nothing here touches the disk: names and texts come in and go out.
 */
#include "backup_folders.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

#include "decimal_text.h"
#include "profile_text.h"

namespace installer {

namespace {

constexpr std::size_t kStampLength = 15;      // YYYYMMDD-HHMMSS
constexpr std::size_t kMaxAttemptDigits = 9;  // fits an int

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// The attempt a backup folder's name carries (1 without a suffix); nothing for other names.
std::optional<int> AttemptOf(std::wstring_view name) {
  if (name.size() < kStampLength) return std::nullopt;
  for (std::size_t i = 0; i < kStampLength; ++i) {
    // The form alone is checked, not the calendar: 20269999-999999 passes too.
    if (i == 8 ? name[i] != L'-' : !IsDigit(name[i])) return std::nullopt;
  }
  if (name.size() == kStampLength) return 1;
  // The name is at least 16 characters long here, so this start is in range; a name that ends in
  // the hyphen gives an empty suffix, refused below.
  const std::wstring_view suffix = name.substr(kStampLength + 1);
  if (name[kStampLength] != L'-' || suffix.empty() || suffix.size() > kMaxAttemptDigits || suffix[0] == L'0' ||
      !std::all_of(suffix.begin(), suffix.end(), IsDigit)) {
    return std::nullopt;
  }
  int attempt = 0;
  for (const wchar_t c : suffix) attempt = attempt * 10 + (c - L'0');
  // BackupFolderName writes no suffix for attempt 1, so a name ending in -1 is not one of its own.
  // A leading zero, as in -02, was refused above.
  if (attempt < 2) return std::nullopt;
  return attempt;
}

}  // namespace

std::wstring BackupStamp(const LocalTime& time) {
  const auto two = [](int value) { return WideDecimalText(static_cast<unsigned>(value), 2); };
  return WideDecimalText(static_cast<unsigned>(time.year), 4) + two(time.month) + two(time.day) + L"-" +
         two(time.hour) + two(time.minute) + two(time.second);
}

std::wstring BackupFolderName(std::wstring_view stamp, int attempt) {
  std::wstring name(stamp);
  if (attempt > 1) name += L"-" + WideDecimalText(static_cast<unsigned>(attempt));
  return name;
}

int NextBackupAttempt(const std::vector<std::wstring>& names, std::wstring_view stamp) {
  // Zero stands for no match, so the first folder of a stamp gets attempt 1. With the bare stamp
  // and its -3 present, the result is 4.
  int highest = 0;
  for (const std::wstring& name : names) {
    const std::optional<int> attempt = AttemptOf(name);
    if (attempt && std::wstring_view(name).substr(0, kStampLength) == stamp) highest = std::max(highest, *attempt);
  }
  return highest + 1;
}

std::vector<std::wstring> BackupFoldersByRun(const std::vector<std::wstring>& names,
                                             const std::vector<std::wstring>& runOrder) {
  struct Folder {
    bool listed;
    std::size_t place;  // in runOrder, when listed
    std::wstring_view stamp;
    int attempt;
    // Like the stamp, this refers into names, which must stay unchanged until byRun is filled.
    const std::wstring* name;
  };
  std::vector<Folder> folders;
  for (const std::wstring& name : names) {
    const std::optional<int> attempt = AttemptOf(name);
    if (!attempt) continue;
    // Searching backwards finds the last mention of a name that the file lists twice. The distance
    // to rend is its place counted from 1: in A, B, A the folder A gets 3 and B gets 2.
    const auto last = std::find(runOrder.rbegin(), runOrder.rend(), name);
    const bool listed = last != runOrder.rend();
    const std::size_t place = listed ? static_cast<std::size_t>(runOrder.rend() - last) : 0;
    folders.push_back({listed, place, std::wstring_view(name).substr(0, kStampLength), *attempt, &name});
  }
  std::sort(folders.begin(), folders.end(), [](const Folder& a, const Folder& b) {
    // False sorts before true, which puts unlisted folders first. They share place 0, so stamp and
    // attempt decide among them: stamps have a fixed width and sort by time as text, and the
    // attempt compares as a number.
    return std::tuple(a.listed, a.place, a.stamp, a.attempt) < std::tuple(b.listed, b.place, b.stamp, b.attempt);
  });
  std::vector<std::wstring> byRun;
  for (const Folder& folder : folders) byRun.push_back(*folder.name);
  return byRun;
}

std::vector<std::wstring> BackupFoldersToRemove(const std::vector<std::wstring>& byRun, std::size_t keep) {
  // Also keeps the subtraction below in range. With 7 folders and keep 5, the first 2 are
  // returned.
  if (byRun.size() <= keep) return {};
  return std::vector<std::wstring>(byRun.begin(), byRun.end() - static_cast<std::ptrdiff_t>(keep));
}

std::string RunOrderText(const std::vector<std::wstring>& byRun) {
  Lines lines;
  // Backup folder names are ASCII digits and hyphens.
  for (const std::wstring& name : byRun) lines.emplace_back(name.begin(), name.end());
  return JoinLines(lines);
}

std::vector<std::wstring> ParseRunOrder(std::string_view text) {
  std::vector<std::wstring> names;
  // Duplicates and unknown names are kept: BackupFoldersByRun starts from its own folder names and
  // merely looks them up in this order.
  for (const std::string& line : SplitLines(text)) {
    const std::string_view name = TrimLine(line);
    if (!name.empty()) names.emplace_back(name.begin(), name.end());
  }
  return names;
}

}  // namespace installer
