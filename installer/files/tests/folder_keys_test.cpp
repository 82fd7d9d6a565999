// One key per folder however it is spelled, and another for another folder: what /list tells
// terminals apart by.

#include "files/file_identity.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwctype>
#include <iterator>
#include <string>

#include "short_path.h"
#include "temp_folder.h"

namespace installer {
namespace {

std::wstring Upper(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
  return text;
}

TEST(FolderKeys, EverySpellingOfAFolderGivesItsKeyAndNoOtherFolderDoes) {
  TempFolder temp;
  temp.MakeFolder(L"Trading terminal one");
  temp.MakeFolder(L"Trading terminal two");
  const std::wstring one = temp / L"Trading terminal one";
  ASSERT_NE(ShortPath(one), one);
  FolderKeys keys;
  const std::wstring key = keys.KeyOf(one);
  for (const std::wstring& spelling :
       {ShortPath(one), Upper(one), one + L"\\", temp / L"Trading terminal two\\..\\Trading terminal one"}) {
    EXPECT_EQ(keys.KeyOf(spelling), key) << testing::PrintToString(spelling);
  }
  EXPECT_NE(keys.KeyOf(temp / L"Trading terminal two"), key);
  EXPECT_NE(keys.KeyOf(temp.Path()), key);
  // A folder that is gone is told by its full name, case-blind.
  EXPECT_EQ(keys.KeyOf(temp / L"Gone"), keys.KeyOf(Upper(temp / L"Gone")));
  EXPECT_NE(keys.KeyOf(temp / L"Gone"), keys.KeyOf(temp / L"Gone too"));
}

}  // namespace
}  // namespace installer
