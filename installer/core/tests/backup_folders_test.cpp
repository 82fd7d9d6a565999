#include "core/backup_folders.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(BackupFolders, NamedByTheRunsLocalStartTime) {
  EXPECT_EQ(BackupStamp({2026, 12, 14, 15, 30, 0}), L"20261214-153000");
  EXPECT_EQ(BackupStamp({2027, 1, 2, 3, 4, 5}), L"20270102-030405");
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 1), L"20270102-030405");
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 2), L"20270102-030405-2");
  EXPECT_EQ(BackupFolderName(L"20270102-030405", 10), L"20270102-030405-10");
}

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

TEST(BackupFolders, OnlyTheOldestOfOurOwnGo) {
  const struct {
    const char* name;
    std::vector<std::wstring> folders;
    const wchar_t* newest;
    std::size_t keep;
    std::vector<std::wstring> removed;
  } cases[] = {
      {"as many as kept", {L"20261214-153000", L"20261214-153001"}, L"20261214-153001", 2, {}},
      {"listed in any order",
       {L"20270101-000000", L"20261214-153000", L"20261231-235959", L"20261214-153000-2", L"20261215-000000"},
       L"20270101-000000",
       3,
       {L"20261214-153000", L"20261214-153000-2"}},
      {"-10 comes after -9",
       {L"20261214-153000-10", L"20261214-153000-9", L"20261214-153000", L"20261214-153000-2", L"20261214-153001"},
       L"20261214-153001",
       3,
       {L"20261214-153000", L"20261214-153000-2"}},
      {"the run's own stays after the clock went back",
       {L"20261214-153000", L"20261214-153001", L"20261214-153002", L"20261214-120000"},
       L"20261214-120000",
       2,
       {L"20261214-153000", L"20261214-153001"}},
      {"other names are not ours",
       {L"notes", L"20261214-153000-1", L"20261214-153000-02", L"2026121-153000", L"20261214_153000",
        L"20261214-153000-x", L"20261214-153000-", L"20261214-1530000", L"20261214-153000", L"20261214-153001"},
       L"20261214-153001",
       1,
       {L"20261214-153000"}},
  };
  for (const auto& c : cases) EXPECT_EQ(BackupFoldersToRemove(c.folders, c.newest, c.keep), c.removed) << c.name;
}

}  // namespace
}  // namespace installer
