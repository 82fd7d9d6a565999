// How the folder tree splits a path into its rows and builds a sub-folder's path.

#include "folder_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FolderPath, LevelsStartWithTheRootAndItsBackslash) {
  const struct {
    std::string path;
    std::vector<std::string> levels;
  } cases[] = {
      {"D:\\A\\B", {"D:\\", "A", "B"}},
      {"D:\\", {"D:\\"}},
      {"d:\\Program Files\\Terminal", {"d:\\", "Program Files", "Terminal"}},
      {"\\\\server\\share\\A", {"\\\\server\\share\\", "A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::FolderLevels(c.path), c.levels) << c.path;
}

TEST(FolderPath, SubFolderPathDoublesNoBackslash) {
  EXPECT_EQ(toolkit::SubFolderPath("D:\\", "A"), "D:\\A");
  EXPECT_EQ(toolkit::SubFolderPath("D:\\A", "B"), "D:\\A\\B");
}

}  // namespace
