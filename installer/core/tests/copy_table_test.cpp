#include "core/copy_table.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(ExecutableFolder, UpToTheLastBackslashKeepingADriveRoot) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\installer.exe", "C:\\"},
      {"C:\\a\\b.exe", "C:\\a"},
      {"C:\\a b\\c\\setup.exe", "C:\\a b\\c"},
      {"\\\\server\\share\\x.exe", "\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecutableFolder(c.path), c.folder) << c.path;
}

TEST(CopyTable, SixCopiesInOrder) {
  const std::vector<CopyStep> steps = CopyTable("C:\\", "P:\\mt", "Q:\\mt");
  const std::vector<CopyStep> expected = {
      {"C:\\\\Files\\Vantrel.ex4", "P:\\mt\\experts\\Vantrel.ex4", "Can not copy Vantrel.ex4"},
      {"C:\\\\Files\\Vantrel.dll", "P:\\mt\\experts\\Libraries\\Vantrel.dll", "Can not copy Vantrel.dll"},
      {"C:\\\\Files\\StdLib.ex4", "P:\\mt\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
      {"C:\\\\Files\\Quorbin.ex4", "Q:\\mt\\experts\\Quorbin.ex4", "Can not copy Quorbin.ex4"},
      {"C:\\\\Files\\Quorbin.dll", "Q:\\mt\\experts\\Libraries\\Quorbin.dll", "Can not copy Quorbin.dll"},
      {"C:\\\\Files\\StdLib.ex4", "Q:\\mt\\experts\\Libraries\\StdLib.ex4", "Can not copy StdLib.ex4"},
  };
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].source, expected[i].source) << i;
    EXPECT_EQ(steps[i].target, expected[i].target) << i;
    EXPECT_EQ(steps[i].failureMessage, expected[i].failureMessage) << i;
  }
}

TEST(ChartProfilePath, RootUsedAsGiven) {
  EXPECT_EQ(ChartProfilePath("D:\\", "a (b).chr"), "D:\\\\Profiles\\Default\\a (b).chr");
}

}  // namespace
}  // namespace installer
