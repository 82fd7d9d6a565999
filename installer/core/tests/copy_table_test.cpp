/*
 * Checks how the installer finds its own folder from the path of its executable, and which files
 * it copies from there into the two terminals. Nothing is copied; the tests compare the planned
 * steps as text.
 */
#include "core/copy_table.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

// A drive root keeps its backslash because "C:" alone means the current folder of that drive.
// Deeper folders lose theirs.
TEST(ExecutableFolder, UpToTheLastBackslashKeepingADriveRoot) {
  const struct {
    const wchar_t* path;
    const wchar_t* folder;
  } cases[] = {
      {L"C:\\installer.exe", L"C:\\"},
      {L"C:\\a\\b.exe", L"C:\\a"},
      {L"C:\\a b\\c\\setup.exe", L"C:\\a b\\c"},
      {L"\\\\server\\share\\x.exe", L"\\\\server\\share"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExecutableFolder(c.path), c.folder) << testing::PrintToString(std::wstring(c.path));
}

TEST(CopyTable, SixCopiesInOrder) {
  // The root already ends in a backslash and the table adds another, hence the doubled one before
  // Files. StdLib.ex4 goes to both terminals with the same failure message, so only the side tells
  // these two steps apart.
  const std::vector<CopyStep> steps = CopyTable(L"C:\\", ClassicTerminal(L"P:\\mt"), ClassicTerminal(L"Q:\\mt"));
  const std::vector<CopyStep> expected = {
      {L"C:\\\\Files\\Vantrel.ex4", L"P:\\mt\\experts\\Vantrel.ex4", L"Can not copy Vantrel.ex4", CopySide::Provider},
      {L"C:\\\\Files\\Vantrel.dll", L"P:\\mt\\experts\\Libraries\\Vantrel.dll",
       L"Can not copy Vantrel.dll", CopySide::Provider},
      {L"C:\\\\Files\\StdLib.ex4", L"P:\\mt\\experts\\Libraries\\StdLib.ex4",
       L"Can not copy StdLib.ex4", CopySide::Provider},
      {L"C:\\\\Files\\Quorbin.ex4", L"Q:\\mt\\experts\\Quorbin.ex4", L"Can not copy Quorbin.ex4", CopySide::Processor},
      {L"C:\\\\Files\\Quorbin.dll", L"Q:\\mt\\experts\\Libraries\\Quorbin.dll",
       L"Can not copy Quorbin.dll", CopySide::Processor},
      {L"C:\\\\Files\\StdLib.ex4", L"Q:\\mt\\experts\\Libraries\\StdLib.ex4",
       L"Can not copy StdLib.ex4", CopySide::Processor},
  };
  // Stops on a different length, since the loop indexes both vectors.
  ASSERT_EQ(steps.size(), expected.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].source, expected[i].source) << i;
    EXPECT_EQ(steps[i].target, expected[i].target) << i;
    EXPECT_EQ(steps[i].failureMessage, expected[i].failureMessage) << i;
    EXPECT_EQ(steps[i].side, expected[i].side) << i;
  }
}

}  // namespace
}  // namespace installer
