#include "files/profile_file.h"

#include <gtest/gtest.h>

#include "file_checks.h"
#include "files/install_error.h"
#include "files/system_error.h"
#include "temp_folder.h"

namespace installer {
namespace {

// The message of the InstallError that `action` throws, or "" when it throws none.
template <typename Action>
std::wstring MessageOf(Action action) {
  try {
    action();
  } catch (const InstallError& error) {
    return error.Message();
  }
  return L"";
}

TEST(SystemErrorText, SystemTextWithoutFinalPeriodOrLineBreak) {
  for (DWORD error : {ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND, ERROR_SHARING_VIOLATION}) {
    const std::wstring text = SystemErrorText(error);
    ASSERT_FALSE(text.empty()) << error;
    EXPECT_NE(text.back(), L'.') << error;
    EXPECT_GT(text.back(), L' ') << error;
  }
}

TEST(ReadProfile, ReadsBytesUnderTheTextRules) {
  TempFolder temp;
  temp.WriteFile(L"a.chr", "<chart>\r\nsymbol=EURUSD\n\r</chart>");
  EXPECT_EQ(ReadProfile(temp / L"a.chr"), (Lines{"<chart>", "symbol=EURUSD", "", "</chart>"}));
  temp.WriteFile(L"empty.chr", "");
  EXPECT_EQ(ReadProfile(temp / L"empty.chr"), Lines{});
}

TEST(ReadProfile, MissingFileNamesTheFullPathAndTheSystemText) {
  TempFolder temp;
  temp.MakeFolder(L"Profiles\\Default");
  const std::wstring message = MessageOf([&] { ReadProfile(temp / L"Profiles\\x\\..\\Default\\missing.chr"); });
  EXPECT_EQ(message, L"Cannot open file \"" + temp / L"Profiles\\Default\\missing.chr" + L"\". " +
                         SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(ReadProfile, OthersMayReadMeanwhileButNotWrite) {
  TempFolder temp;
  temp.WriteFile(L"a.chr", "<chart>\r\n");
  {
    OpenedFile reader(temp / L"a.chr", FILE_SHARE_READ);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(ReadProfile(temp / L"a.chr"), Lines{"<chart>"});
  }
  OpenedFile writer(temp / L"a.chr", FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_WRITE);
  ASSERT_TRUE(writer.IsOpen());
  EXPECT_EQ(MessageOf([&] { ReadProfile(temp / L"a.chr"); }),
            L"Cannot open file \"" + temp / L"a.chr" + L"\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
}

TEST(WriteProfile, WritesCrLfAfterEveryLineAndKeepsNoTemporaryFile) {
  TempFolder temp;
  temp.WriteFile(L"a.chr", "old\ntext\n");
  WriteProfile(temp / L"a.chr", {"<chart>", "", "</chart>"});
  EXPECT_EQ(ReadFileBytes(temp / L"a.chr"), "<chart>\r\n\r\n</chart>\r\n");
  WriteProfile(temp / L"new.chr", {});
  EXPECT_EQ(ReadFileBytes(temp / L"new.chr"), "");
  EXPECT_EQ(CountEntries(temp.Path()), 2);
}

// A profile that may not be replaced keeps its bytes; the message names it.
struct RefusedWrite {
  const char* name;
  DWORD sharing;  // of a handle the test holds open; 0xFFFFFFFF for none
  bool readOnly;
  DWORD error;
};

class WriteProfileRefusedTest : public testing::TestWithParam<RefusedWrite> {};

TEST_P(WriteProfileRefusedTest, KeepsTheOldProfile) {
  TempFolder temp;
  const std::string old = "<chart>\nsymbol=EURUSD\n</chart>\n";
  temp.WriteFile(L"a.chr", old);
  const std::wstring path = temp / L"a.chr";
  if (GetParam().readOnly) {
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
  }
  std::wstring message;
  {
    std::unique_ptr<OpenedFile> holder;
    if (GetParam().sharing != 0xFFFFFFFF) {
      holder = std::make_unique<OpenedFile>(path, GetParam().sharing);
      ASSERT_TRUE(holder->IsOpen());
    }
    message = MessageOf([&] { WriteProfile(path, {"new"}); });
  }
  EXPECT_EQ(message, L"Cannot create file \"" + path + L"\". " + SystemErrorText(GetParam().error));
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ((GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0, GetParam().readOnly);
  EXPECT_EQ(CountEntries(temp.Path()), 1) << "temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, WriteProfileRefusedTest,
    testing::Values(RefusedWrite{"ReadOnly", 0xFFFFFFFF, true, ERROR_ACCESS_DENIED},
                    RefusedWrite{"OpenedByAReader", FILE_SHARE_READ, false, ERROR_ACCESS_DENIED},
                    RefusedWrite{"OpenedWithoutSharing", 0, false, ERROR_ACCESS_DENIED}),
    [](const testing::TestParamInfo<RefusedWrite>& info) { return info.param.name; });

TEST(WriteProfile, MissingFolderGivesTheCreateMessage) {
  TempFolder temp;
  const std::wstring message = MessageOf([&] { WriteProfile(temp / L"none\\a.chr", {"x"}); });
  EXPECT_EQ(message, L"Cannot create file \"" + temp / L"none\\a.chr" + L"\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(CountEntries(temp.Path()), 0);
}

}  // namespace
}  // namespace installer
