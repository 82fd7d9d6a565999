/*
 * Follows an origin file's bytes through its two stages. SplitOriginBytes picks the encoding from
 * the mark and gives the body without it, and DecodeText turns that body into UTF-16.
 * FolderNameFromText, tested on its own, takes decoded text and reduces it to one folder name or
 * refuses it.
 */
#include "core/origin_text.h"

#include <gtest/gtest.h>

namespace installer {
namespace {

std::string Utf16LEBytes(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// Refuses every input, so the UTF-16 texts below can decode only if DecodeText doesn't depend on
// the 8-bit decoder for them.
std::optional<std::u16string> NoAnsi(std::string_view) { return std::nullopt; }

TEST(OriginText, EncodingFromTheByteOrderMark) {
  // The content is a view into the bytes, so they are kept.
  const std::string utf16Bytes = Utf16LEBytes(u"C:\\MT4");
  const auto utf16 = SplitOriginBytes(utf16Bytes);
  // ASSERT stops the test here when there is no result, because the next lines dereference it.
  ASSERT_TRUE(utf16);
  EXPECT_EQ(utf16->encoding, TextEncoding::Utf16LE);
  EXPECT_EQ(DecodeText(*utf16, NoAnsi), u"C:\\MT4");

  const std::string cyrillicBytes = Utf16LEBytes(u"C:\\\x0422\x0435\x0440\x043C");
  const auto cyrillic = SplitOriginBytes(cyrillicBytes);
  ASSERT_TRUE(cyrillic);
  EXPECT_EQ(DecodeText(*cyrillic, NoAnsi), u"C:\\\x0422\x0435\x0440\x043C");

  const auto utf8 = SplitOriginBytes("\xEF\xBB\xBF" "C:\\MT4");
  ASSERT_TRUE(utf8);
  EXPECT_EQ(utf8->encoding, TextEncoding::Utf8);
  EXPECT_EQ(utf8->body, "C:\\MT4");

  const auto ansi = SplitOriginBytes("C:\\MT4\r\n");
  ASSERT_TRUE(ansi);
  EXPECT_EQ(ansi->encoding, TextEncoding::EightBit);
  // The line end is still in the body: splitting only removes a mark, and trimming is left to
  // FolderNameFromText.
  EXPECT_EQ(ansi->body, "C:\\MT4\r\n");
}

TEST(OriginText, EmptyOversizedAndOddUtf16AreNotOrigins) {
  EXPECT_FALSE(SplitOriginBytes(""));
  // An odd number of bytes follows the mark, so the last UTF-16 unit lacks its second half.
  EXPECT_FALSE(SplitOriginBytes("\xFF\xFE" "C\0:"));
  // The limit is inclusive: exactly kMaxOriginBytes is accepted and one byte more is refused.
  EXPECT_FALSE(SplitOriginBytes(std::string(kMaxOriginBytes + 1, 'a')));
  EXPECT_TRUE(SplitOriginBytes(std::string(kMaxOriginBytes, 'a')));
}

TEST(OriginText, FolderNameTrimsBlanksAndOneTrailingBackslash) {
  const struct {
    std::u16string_view text;
    std::optional<std::u16string> folder;
  } cases[] = {
      {u"C:\\Program Files\\MT4", u"C:\\Program Files\\MT4"},
      {u"  C:\\MT4\\ \r\n", u"C:\\MT4"},
      {u"\tC:\\MT4\\\\", u"C:\\MT4\\"},
      {u"C:\\", u"C:"},
      {u"", std::nullopt},
      {u" \r\n ", std::nullopt},
      {u"\\", std::nullopt},
      {u"C:\\MT4\r\nD:\\MT4", std::nullopt},
      {std::u16string_view(u"C:\\M\0T4", 7), std::nullopt},
  };
  for (const auto& c : cases) {
    // The text is narrowed only for the failure message, which works because each row is ASCII.
    EXPECT_EQ(FolderNameFromText(c.text), c.folder) << std::string(c.text.begin(), c.text.end());
  }
}

}  // namespace
}  // namespace installer
