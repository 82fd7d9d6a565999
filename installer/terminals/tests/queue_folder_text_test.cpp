// How the processor's queue folder is written into chart profiles, which terminals read as 8-bit
// text: as written when code page 1252 holds it, else by its short path, else refused.

#include "terminals/queue_folder_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "code_page_1252.h"
#include "files/install_error.h"

namespace installer {
namespace {

constexpr wchar_t kSuffix[] = L"\\MQL4\\Files";

// The expected bytes below are those of code page 1252, where ä is the single byte E4.
class ProfileTextOfFolderTest : public CodePage1252Test {};

TEST_F(ProfileTextOfFolderTest, AsWrittenElseByTheShortPathElseNothing) {
  const std::wstring suffix = kSuffix;
  // The drive's 3 characters, the filling and the suffix add up to exactly
  // kLongestQueueFolderText, so this folder still fits; the next one is a single character longer
  // and does not.
  const std::wstring longest = L"C:\\" + std::wstring(kLongestQueueFolderText - 3 - suffix.size(), L'x');
  const std::wstring deep = longest + L"x";
  // The first row has a short path as well and must not use it: the written form comes first. In
  // the row with Ł and ź, a conversion that accepted look-alike letters would name another folder,
  // so the short path has to be taken.
  const struct {
    const char* name;
    // Points into the strings above for the long folders, which must therefore outlive the table.
    const wchar_t* folder;
    std::optional<std::wstring> shortPath;  // what the volume keeps for exactly that folder
    std::optional<std::string> expected;
  } cases[] = {
      {"a folder with a letter of the code page, as written", L"C:\\Händler\\MT4", L"C:\\HNDLER~1\\MT4",
       std::string("C:\\H\xE4ndler\\MT4\\MQL4\\Files")},
      {"a Cyrillic folder, by its short path", L"C:\\Иван\\MT4", L"C:\\____~J3S\\MT4",
       std::string("C:\\____~J3S\\MT4\\MQL4\\Files")},
      {"letters the code page only has look-alikes for, by the short path", L"D:\\Łódź", L"D:\\DZ~1",
       std::string("D:\\DZ~1\\MQL4\\Files")},
      {"a Cyrillic folder without a short path", L"C:\\Иван\\MT4", std::nullopt, std::nullopt},
      {"a Cyrillic folder whose short path is no better", L"C:\\Иван\\MT4", L"C:\\Иван~1\\MT4", std::nullopt},
      {"a folder too deep for the library, by its short path", deep.c_str(), L"C:\\DEEP~1",
       std::string("C:\\DEEP~1\\MQL4\\Files")},
      {"a folder too deep, without a short path", deep.c_str(), std::nullopt, std::nullopt},
      {"the longest text the library takes, as written", longest.c_str(), std::nullopt,
       std::string(longest.begin(), longest.end()) + "\\MQL4\\Files"},
  };
  for (const auto& c : cases) {
    const ShortPathOf shortPathOf = [&](const std::wstring& folder) {
      // Answers for the bare folder alone. A question that already had the suffix on it would get
      // nothing, and the short-path rows would fail.
      return folder == c.folder ? c.shortPath : std::nullopt;
    };
    EXPECT_EQ(ProfileTextOfFolder(c.folder, kSuffix, shortPathOf), c.expected) << c.name;
  }
}

class QueueFolderProfileTextTest : public CodePage1252Test {};

TEST_F(QueueFolderProfileTextTest, EachLayoutsQueueFolderByTheDataFoldersShortPath) {
  const std::wstring chinese = L"D:\\交易终端";
  const std::wstring cyrillic = L"C:\\Иван\\AppData\\Roaming\\MetaQuotes\\Terminal\\0123456789ABCDEF0123456789ABCDEF";
  // Knows the two data folders and nothing else, so asking about the installation folder or about
  // the full queue folder finds no short path.
  const ShortPathOf shortPathOf = [&](const std::wstring& folder) -> std::optional<std::wstring> {
    if (folder == chinese) return L"D:\\____~1";
    if (folder == cyrillic) return L"C:\\____~J3S\\AppData\\Roaming\\METAQU~1\\Terminal\\012345~1";
    return std::nullopt;
  };
  // This folder has no short path here, so the text can come only from the folder as written. A
  // classic terminal's queue folder lies in Experts\Files, that of one with a data folder in
  // MQL4\Files.
  EXPECT_EQ(QueueFolderProfileText(ClassicTerminal(L"D:\\Händler MT4"), shortPathOf),
            "D:\\H\xE4ndler MT4\\Experts\\Files");
  EXPECT_EQ(QueueFolderProfileText(ClassicTerminal(chinese), shortPathOf), "D:\\____~1\\Experts\\Files");
  // The installation folder is Cyrillic too, but it plays no part: the text is built from the data
  // folder.
  EXPECT_EQ(QueueFolderProfileText(DataFolderTerminal(L"C:\\Классик", L"C:\\Классик", cyrillic), shortPathOf),
            "C:\\____~J3S\\AppData\\Roaming\\METAQU~1\\Terminal\\012345~1\\MQL4\\Files");
}

TEST_F(QueueFolderProfileTextTest, AFolderTooDeepForTheLibraryIsRefusedForItsLength) {
  // Plain Latin letters, which the code page holds, so length is the one reason left to refuse it.
  // It is over the limit by 3 even before the suffix is added.
  const std::wstring deep = L"C:\\" + std::wstring(kLongestQueueFolderText, L'x');
  try {
    QueueFolderProfileText(ClassicTerminal(deep), [](const std::wstring&) { return std::optional<std::wstring>(); });
    // Without this a call that returned normally would pass the test, since the checks stand in
    // the handler.
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    EXPECT_EQ(error.Message(), L"The folder \"" + deep +
                                   L"\\Experts\\Files\" cannot be written into a chart profile: choose a terminal "
                                   L"whose path is shorter");
  }
}

TEST_F(QueueFolderProfileTextTest, NoFormThatFitsIsRefusedWithTheFolderNamed) {
  // Here the text is short enough, and the letters are what does not fit, so the advice in the
  // message differs from the one for length.
  const Terminal processor = DataFolderTerminal(L"C:\\Классик", L"C:\\Классик", L"C:\\Иван\\Terminal\\01AB");
  try {
    QueueFolderProfileText(processor, [](const std::wstring&) { return std::optional<std::wstring>(); });
    ADD_FAILURE() << "no error";
  } catch (const InstallError& error) {
    // The folder named is the queue folder below the data folder, not the installation folder.
    EXPECT_EQ(error.Message(),
              L"The folder \"C:\\Иван\\Terminal\\01AB\\MQL4\\Files\" cannot be written into a chart profile: choose a "
              L"terminal whose path uses only characters of this system's language");
    // what() carries the same message in UTF-8, so the Cyrillic path is not lost there.
    EXPECT_EQ(std::string(error.what()),
              u8"The folder \"C:\\Иван\\Terminal\\01AB\\MQL4\\Files\" cannot be written into a chart profile: choose a "
              u8"terminal whose path uses only characters of this system's language");
  }
}

}  // namespace
}  // namespace installer
