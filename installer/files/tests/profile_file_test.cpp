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
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const InstallError& error) {
    return error.what();
  }
  return "";
}

TEST(SystemErrorText, SystemTextWithoutFinalPeriodOrLineBreak) {
  for (DWORD error : {ERROR_ACCESS_DENIED, ERROR_FILE_NOT_FOUND, ERROR_SHARING_VIOLATION}) {
    const std::string text = SystemErrorText(error);
    ASSERT_FALSE(text.empty()) << error;
    EXPECT_NE(text.back(), '.') << error;
    EXPECT_GT(static_cast<unsigned char>(text.back()), ' ') << error;
  }
}

TEST(ReadProfile, ReadsBytesUnderTheTextRules) {
  TempFolder temp;
  temp.WriteFile("a.chr", "<chart>\r\nsymbol=EURUSD\n\r</chart>");
  EXPECT_EQ(ReadProfile(temp / "a.chr"), (Lines{"<chart>", "symbol=EURUSD", "", "</chart>"}));
  temp.WriteFile("empty.chr", "");
  EXPECT_EQ(ReadProfile(temp / "empty.chr"), Lines{});
}

TEST(ReadProfile, MissingFileNamesTheFullPathAndTheSystemText) {
  TempFolder temp;
  temp.MakeFolder("Profiles\\Default");
  const std::string message = MessageOf([&] { ReadProfile(temp / "Profiles\\x\\..\\Default\\missing.chr"); });
  EXPECT_EQ(message, "Cannot open file \"" + temp / "Profiles\\Default\\missing.chr" + "\". " +
                         SystemErrorText(ERROR_FILE_NOT_FOUND));
}

TEST(ReadProfile, OthersMayReadMeanwhileButNotWrite) {
  TempFolder temp;
  temp.WriteFile("a.chr", "<chart>\r\n");
  {
    OpenedFile reader(temp / "a.chr", FILE_SHARE_READ);
    ASSERT_TRUE(reader.IsOpen());
    EXPECT_EQ(ReadProfile(temp / "a.chr"), Lines{"<chart>"});
  }
  OpenedFile writer(temp / "a.chr", FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_WRITE);
  ASSERT_TRUE(writer.IsOpen());
  EXPECT_EQ(MessageOf([&] { ReadProfile(temp / "a.chr"); }),
            "Cannot open file \"" + temp / "a.chr" + "\". " + SystemErrorText(ERROR_SHARING_VIOLATION));
}

TEST(WriteProfile, WritesCrLfAfterEveryLineAndKeepsNoTemporaryFile) {
  TempFolder temp;
  temp.WriteFile("a.chr", "old\ntext\n");
  WriteProfile(temp / "a.chr", {"<chart>", "", "</chart>"});
  EXPECT_EQ(ReadFileBytes(temp / "a.chr"), "<chart>\r\n\r\n</chart>\r\n");
  WriteProfile(temp / "new.chr", {});
  EXPECT_EQ(ReadFileBytes(temp / "new.chr"), "");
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
  temp.WriteFile("a.chr", old);
  const std::string path = temp / "a.chr";
  if (GetParam().readOnly) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  }
  std::string message;
  {
    std::unique_ptr<OpenedFile> holder;
    if (GetParam().sharing != 0xFFFFFFFF) {
      holder = std::make_unique<OpenedFile>(path, GetParam().sharing);
      ASSERT_TRUE(holder->IsOpen());
    }
    message = MessageOf([&] { WriteProfile(path, {"new"}); });
  }
  EXPECT_EQ(message, "Cannot create file \"" + path + "\". " + SystemErrorText(GetParam().error));
  EXPECT_EQ(ReadFileBytes(path), old);
  EXPECT_EQ((GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0, GetParam().readOnly);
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
  const std::string message = MessageOf([&] { WriteProfile(temp / "none\\a.chr", {"x"}); });
  EXPECT_EQ(message, "Cannot create file \"" + temp / "none\\a.chr" + "\". " + SystemErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(CountEntries(temp.Path()), 0);
}

}  // namespace
}  // namespace installer
