#include "core/temporary_name.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

TEST(TemporaryName, EveryNameAWriteUsesIsOurs) {
  for (unsigned number = 0; number <= kLastTemporaryNumber; ++number) {
    EXPECT_TRUE(IsTemporaryFileName(TemporaryFileName(number))) << number;
  }
  EXPECT_EQ(TemporaryFileName(0), L"~tessaline0.tmp");
  EXPECT_EQ(TemporaryFileName(17), L"~tessaline17.tmp");
}

// Names a trader, an editor or another program may give a file: none of them is ours.
TEST(TemporaryName, SimilarNamesAreNotOurs) {
  for (const wchar_t* name :
       {L"~tessaline.tmp", L"~tessaline01.tmp", L"~tessaline101.tmp", L"~tessaline99999999999.tmp", L"~Tessaline0.tmp",
        L"~TESSALINE0.TMP", L"~tessaline0.TMP", L"~tessaline0.tmp~", L"~tessaline0.tmp.bak", L"x~tessaline0.tmp",
        L"~tessaline-1.tmp", L"~tessaline+1.tmp", L"~tessaline 1.tmp", L"~tessalineA.tmp", L"~tessaline0.chr",
        L"tessaline0.tmp", L""}) {
    EXPECT_FALSE(IsTemporaryFileName(name)) << testing::PrintToString(std::wstring(name));
  }
}

}  // namespace
}  // namespace installer
