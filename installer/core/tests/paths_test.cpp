/*
 * Checks that FolderOf and LastName divide a path at its last backslash, and that PathIn puts the
 * two parts together again. The separator belongs to neither part, so a file in a drive root has
 * the folder "C:", and a path ending in a backslash has an empty name.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(Paths, FolderOfAndLastNameSplitAtTheLastBackslash) {
  const struct {
    const wchar_t* path;
    const wchar_t* folder;
    const wchar_t* name;
  } cases[] = {
      {L"C:\\Program Files\\MT4\\terminal.exe", L"C:\\Program Files\\MT4", L"terminal.exe"},
      {L"MQL4\\Libraries\\StdLib.ex4", L"MQL4\\Libraries", L"StdLib.ex4"},
      {L"C:\\installer.exe", L"C:", L"installer.exe"},
      {L"\\\\?\\D:\\\\profiles\\a.chr", L"\\\\?\\D:\\\\profiles", L"a.chr"},
      {L"P:\\mt\\", L"P:\\mt", L""},
      {L"StdLib.ex4", L"", L"StdLib.ex4"},
      {L"", L"", L""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOf(c.path), c.folder) << testing::PrintToString(std::wstring(c.path));
    EXPECT_EQ(LastName(c.path), c.name) << testing::PrintToString(std::wstring(c.path));
    // A path without a backslash has an empty folder, so there is no separator for PathIn to
    // restore, and the round trip is skipped.
    if (*c.folder != L'\0') {
      EXPECT_EQ(PathIn(FolderOf(c.path), LastName(c.path)), c.path);
    }
  }
}

}  // namespace
}  // namespace installer
