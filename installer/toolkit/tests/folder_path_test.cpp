// How the folder tree splits a path into its rows and builds a sub-folder's path.

#include "folder_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The root stays one row and keeps its final backslash, a share's "\\server\share\" as much as
// "D:\"; the levels after it carry none. "D:\A\B" therefore gives three rows, "D:\" just one.
TEST(FolderPath, LevelsStartWithTheRootAndItsBackslash) {
  const struct {
    std::wstring path;
    std::vector<std::wstring> levels;
  } cases[] = {
      {L"D:\\A\\B", {L"D:\\", L"A", L"B"}},
      {L"D:\\", {L"D:\\"}},
      {L"d:\\Program Files\\Terminal", {L"d:\\", L"Program Files", L"Terminal"}},
      {L"\\\\server\\share\\A", {L"\\\\server\\share\\", L"A"}},
      {L"C:\\Загрузки\\张伟", {L"C:\\", L"Загрузки", L"张伟"}},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::FolderLevels(c.path), c.levels) << testing::PrintToString(c.path);
}

// A root already ends in a backslash and other folders do not, so the separator goes in just where
// it is missing: "D:\" with "A" and "D:\A" with "B" each gain exactly one level.
TEST(FolderPath, SubFolderPathDoublesNoBackslash) {
  const struct {
    std::wstring folder, name, path;
  } cases[] = {
      {L"D:\\", L"A", L"D:\\A"},
      {L"D:\\A", L"B", L"D:\\A\\B"},
      {L"\\\\server\\share\\", L"张伟", L"\\\\server\\share\\张伟"},
  };
  for (const auto& c : cases) EXPECT_EQ(toolkit::SubFolderPath(c.folder, c.name), c.path);
}

}  // namespace
