/*
 * Exercises backup folder names, the choice of folders to remove and the run order file, with all
 * names given as lists in memory. The removal cases pass the folders through BackupFoldersByRun,
 * which puts them in order of run, and then BackupFoldersToRemove, which gives up the oldest
 * beyond the number to keep. The file's text is what carries that order from run to run.
 */
#include "core/backup_folders.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(BackupFolders, NamedByTheRunsLocalStartTime) {
  EXPECT_EQ(BackupStamp({2026, 12, 14, 15, 30, 0}), L"20261214-153000");
  // Parts of one digit are padded to two, which keeps the stamps' order as text the same as their
  // order in time.
  EXPECT_EQ(BackupStamp({2027, 1, 2, 3, 4, 5}), L"20270102-030405");
  // The first attempt takes the bare stamp and numbers start at 2, so "-1" is no name of a backup
  // folder.
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 1), L"20270102-030405");
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 2), L"20270102-030405-2");
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 10), L"20270102-030405-10");
}

// The answer is one above the highest attempt present, not the first free one: with the bare name,
// -3 and -10 there it is 11, although 2 is free.
TEST(BackupFolders, ANewFolderComesAfterEveryFolderOfItsSecond) {
  const struct {
    const char* name;
    std::vector<std::wstring> folders;
    int attempt;
  } cases[] = {
      {"none of that second", {L"20261214-153059", L"notes"}, 1},
      {"one of that second", {L"20261214-153100", L"20261214-153059"}, 2},
      {"a lower one removed meanwhile", {L"20261214-153100", L"20261214-153100-3", L"20261214-153100-10"}, 11},
      {"only names of other forms", {L"20261214-153100-x", L"20261214-153100-1"}, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(NextBackupAttempt(c.folders, L"20261214-153100"), c.attempt) << c.name;
}

// runOrder is the run order file with this run's folder last, as a run passes it.
TEST(BackupFolders, TheNewestRunsStayWhateverTheirNames) {
  // folders is what exists, in no particular order; runOrder alone tells the age of the names it
  // lists, the last being the newest.
  const struct {
    const char* name;
    std::vector<std::wstring> folders;
    std::vector<std::wstring> runOrder;
    std::size_t keep;
    std::vector<std::wstring> removed;
  } cases[] = {
      {"as many as kept", {L"20261214-153000", L"20261214-153001"}, {L"20261214-153000", L"20261214-153001"}, 2, {}},
      {"a clock once a year ahead",
       {L"20271214-090000", L"20271214-090500", L"20261215-100000", L"20261216-100000", L"20261217-100000"},
       {L"20271214-090000", L"20271214-090500", L"20261215-100000", L"20261216-100000", L"20261217-100000"},
       3,
       {L"20271214-090000", L"20271214-090500"}},
      {"names out of order, as a clock set back and forth leaves them",
       {L"20261214-153000", L"20261214-120000", L"20261214-180000", L"20261214-090000"},
       {L"20261214-180000", L"20261214-090000", L"20261214-153000", L"20261214-120000"},
       2,
       {L"20261214-180000", L"20261214-090000"}},
      {"unlisted folders, from versions without the file, are older, by name with -10 after -9",
       {L"20261214-153000-10", L"20261214-153000-9", L"20261214-153000", L"20261213-000000", L"20261212-000000"},
       {L"20261212-000000"},
       3,
       {L"20261213-000000", L"20261214-153000"}},
      {"the run's own stays after the clock went back, with no file before",
       {L"20261214-153000", L"20261214-153001", L"20261214-153002", L"20261214-120000"},
       {L"20261214-120000"},
       2,
       {L"20261214-153000", L"20261214-153001"}},
      {"a name listed twice counts at its last place",
       {L"20261214-000001", L"20261214-000002", L"20261214-000003"},
       {L"20261214-000003", L"20261214-000001", L"20261214-000002", L"20261214-000003"},
       2,
       {L"20261214-000001"}},
      {"listed names of folders gone meanwhile count for nothing",
       {L"20261214-000001", L"20261214-000002"},
       {L"20261201-000000", L"20261214-000002", L"20261202-000000", L"20261214-000001"},
       1,
       {L"20261214-000002"}},
      {"other names are not ours, listed or not",
       {L"notes", L"20261214-153000-1", L"20261214-153000-02", L"2026121-153000", L"20261214_153000",
        L"20261214-153000-x", L"20261214-153000-", L"20261214-1530000", L"20261214-153000", L"20261214-153001"},
       {L"20261214-153000", L"notes", L"20261214-153001"},
       1,
       {L"20261214-153000"}},
  };
  for (const auto& c : cases) {
    // The order of removed is compared too, oldest first. In the case of unlisted folders the runs
    // line up as 20261213-000000, 20261214-153000, its -9, its -10, then the listed
    // 20261212-000000; keeping 3 of the 5 removes the first two, and the listed one stays despite
    // having the lowest name.
    EXPECT_EQ(BackupFoldersToRemove(BackupFoldersByRun(c.folders, c.runOrder), c.keep), c.removed) << c.name;
  }
}

TEST(BackupFolders, RunOrderFileReadsBackAndTakesHandEdits) {
  // The last name is the earliest by date, so sorting by name on writing or reading would fail the
  // comparisons below.
  const std::vector<std::wstring> byRun{L"20261214-153000", L"20261214-153000-2", L"20261213-090000"};
  EXPECT_EQ(RunOrderText(byRun), "20261214-153000\r\n20261214-153000-2\r\n20261213-090000\r\n");
  EXPECT_EQ(ParseRunOrder(RunOrderText(byRun)), byRun);
  // Empty lines, blanks around a name, lone LF and a lone CR at the end all leave just the two
  // names, in their order.
  EXPECT_EQ(ParseRunOrder("\n  20261214-153000 \n\n20261213-090000\r"),
            (std::vector<std::wstring>{L"20261214-153000", L"20261213-090000"}));
}

}  // namespace
}  // namespace installer
