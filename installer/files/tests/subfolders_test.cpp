#include "files/subfolders.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder.h"

namespace installer {
namespace {

TEST(ListSubfolders, NamesTheFoldersOnlyAndNoDotEntries) {
  TempFolder temp;
  temp.MakeFolder(L"default");
  temp.MakeFolder(L"Night shift\\inner");
  temp.WriteFile(L"lastprofile.ini", "default");
  temp.WriteFile(L"default.chr", "");
  Subfolders listed = ListSubfolders(temp.Path());
  std::sort(listed.names.begin(), listed.names.end());
  EXPECT_EQ(listed.names, (std::vector<std::wstring>{L"Night shift", L"default"}));
  EXPECT_EQ(listed.error, 0u);
}

// Callers tell a missing folder (nothing to list) from one that cannot be listed by this code.
TEST(ListSubfolders, AMissingFolderIsAnEmptyListingWithItsError) {
  TempFolder temp;
  const Subfolders listed = ListSubfolders(temp / L"profiles");
  EXPECT_TRUE(listed.names.empty());
  EXPECT_EQ(listed.error, static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  const Subfolders empty = ListSubfolders(temp.Path());
  EXPECT_TRUE(empty.names.empty());
  EXPECT_EQ(empty.error, 0u);
}

}  // namespace
}  // namespace installer
