/*
 * Runs raw file bytes through LastProfileName and compares the result with the expected profile
 * name, or with no name at all. Small encoders build the same text as UTF-16 in either byte order,
 * and each table row pairs such bytes with its result. NameFromFile cuts the bytes to the length
 * the installer reads and passes FromLatin1 as the 8-bit decoder, so the result doesn't depend on
 * the machine's code page. The shared strings are defined above the table because its rows copy
 * them while it is being initialized.
 */
#include "core/last_profile.h"

#include <gtest/gtest.h>

#include "core/text_encoding.h"

namespace installer {
namespace {

// Low byte first and no mark: u"T" becomes 54 00, and U+0422 becomes 22 04. Rows without a mark
// use this directly, so the reader has to recognize UTF-16 from the bytes alone.
std::string Utf16LE(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// The same units with the high byte first: U+0422 becomes 04 22.
std::string Utf16BE(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

// The mark holds no zero byte, so joining it as a C string keeps both of its bytes. The text's own
// zero bytes are kept because they are already in a std::string.
std::string Utf16LEWithMark(std::u16string_view text) { return "\xFF\xFE" + Utf16LE(text); }
std::string Utf16BEWithMark(std::u16string_view text) { return "\xFE\xFF" + Utf16BE(text); }

// Stands in for code page 1252: Latin-1, and the five bytes 1252 leaves undefined are not text.
std::optional<std::u16string> FromLatin1(std::string_view bytes) {
  std::u16string text;
  for (const char byte : bytes) {
    // Without this cast a signed char would be sign-extended: 0xE4 would become the unit 0xFFE4
    // instead of U+00E4.
    const auto code = static_cast<unsigned char>(byte);
    // One undefined byte rejects the whole text, so no partly decoded name comes back.
    if (code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D) return std::nullopt;
    text.push_back(code);
  }
  return text;
}

// lastprofile.ini's bytes as the installer reads them: its first kLastProfileReadBytes.
std::optional<std::u16string> NameFromFile(const std::string& bytes) {
  // substr shortens the count for a smaller file, so short and empty inputs pass whole. A longer
  // one loses everything after the limit before LastProfileName sees it, as the rows about the
  // part read require.
  return LastProfileName(std::string_view(bytes).substr(0, kLastProfileReadBytes), FromLatin1);
}

// Eight letters, with no zero byte in either UTF-16 order, since each unit's high byte is 04. In
// UTF-8 they take two bytes each, 16 in all.
const std::u16string kCyrillic = u"\x0422\x043E\x0440\x0433\x043E\x0432\x043B\x044F";
const std::string kCyrillicUtf8 = "\xD0\xA2\xD0\xBE\xD1\x80\xD0\xB3\xD0\xBE\xD0\xB2\xD0\xBB\xD1\x8F";
// Three UTF-8 bytes per character: the longest name takes 765 bytes.
const std::u16string kLongestCjk(kMaxProfileNameUnits, u'\x4E2D');
// The lambda is called at once, so the string can be const and still be built in a loop. Each pass
// appends U+4E2D in UTF-8, matching kLongestCjk unit for unit.
const std::string kLongestCjkUtf8 = [] {
  std::string bytes;
  for (std::size_t i = 0; i < kMaxProfileNameUnits; ++i) bytes += "\xE4\xB8\xAD";
  return bytes;
}();
// Twice the read limit, so whatever line it follows, the file is longer than the part read and the
// cut falls inside the padding or before it.
const std::string kPadding(2 * kLastProfileReadBytes, ' ');

// No value in name means that the bytes must give no profile name. That differs from an empty
// string, which would fail the comparison.
struct NameCase {
  const char* label;
  std::string bytes;
  std::optional<std::u16string> name;
};

// Bytes with zeros inside are built with an explicit length, since a plain C string would end at
// the first zero. Literals are split after some hex escapes because an escape takes every hex
// digit that follows: "\x81b" would be a single escape. U+0D0A is stored as 0A 0D, so lines must
// be split by units and not by bytes. Two bytes 54 00 are the UTF-16 letter T, yet "Trading" with
// one zero, also an even length, stays 8-bit. The overlong C0 AF would decode to a slash if it
// were accepted.
const NameCase kNameCases[] = {
    {"utf16 with mark", Utf16LEWithMark(u"Trading\r\n"), u"Trading"},
    {"utf16 cyrillic", Utf16LEWithMark(kCyrillic), kCyrillic},
    {"utf16 big-endian with mark", Utf16BEWithMark(u"Trading\r\nOther"), u"Trading"},
    {"utf16 big-endian cyrillic", Utf16BEWithMark(kCyrillic + u"\r\n"), kCyrillic},
    {"utf16 without mark", Utf16LE(u"Trading\r\n"), u"Trading"},
    {"utf16 without mark, cyrillic before the line end", Utf16LE(kCyrillic + u"\r\n"), kCyrillic},
    {"utf16 without mark, one letter", Utf16LE(u"T"), u"T"},
    {"utf16 unit holding the bytes of CR and LF", Utf16LEWithMark(u"a\x0D0A\r\n"), u"a\x0D0A"},
    {"utf16 odd byte after the first line", Utf16LEWithMark(u"Trading\r\n") + "x", u"Trading"},
    {"utf8 with mark", "\xEF\xBB\xBFTrading\r\n", u"Trading"},
    {"utf8 with mark, cyrillic", "\xEF\xBB\xBF" + kCyrillicUtf8, kCyrillic},
    {"utf8 without mark", kCyrillicUtf8 + "\r\n", kCyrillic},
    {"utf8 longest name", "\xEF\xBB\xBF" + kLongestCjkUtf8 + "\r\n", kLongestCjk},
    {"not utf8 after its mark", "\xEF\xBB\xBF" "Trad\xFFing", std::nullopt},
    {"utf8 overlong slash", "\xEF\xBB\xBF" "a\xC0\xAF" "b", std::nullopt},
    {"utf8 surrogate", "\xEF\xBB\xBF" "a\xED\xA0\x80", std::nullopt},
    {"utf8 above U+10FFFF", "\xEF\xBB\xBF" "a\xF4\x90\x80\x80", std::nullopt},
    {"utf8 cut sequence", "\xEF\xBB\xBF" "a\xD0", std::nullopt},
    {"8-bit", "Trading", u"Trading"},
    {"8-bit letter of the code page", "H\xE4ndler\r\n", u"H\xE4ndler"},
    {"8-bit byte the code page lacks", "a\x81" "b", std::nullopt},
    {"8-bit padded with zeros", std::string("Trading\0\0\0\0", 11), u"Trading"},
    {"8-bit and one zero", std::string("Trading\0", 8), u"Trading"},
    {"letter case kept", "tRADING", u"tRADING"},
    {"blanks trimmed", std::string("\t \0Trading \t\0\r\n", 15), u"Trading"},
    {"inner blanks kept", "My  Profile", u"My  Profile"},
    {"second line ignored", "Trading\r\nOther\r\n", u"Trading"},
    {"second line not utf8", "Trading\r\n\xFF", u"Trading"},
    {"lone LF ends the line", "Trading\nOther", u"Trading"},
    {"lone CR ends the line", "Trading\rOther", u"Trading"},
    {"first line empty", "\r\nTrading", std::nullopt},
    {"blanks only", " \t\r\n", std::nullopt},
    {"empty", "", std::nullopt},
    {"mark only", "\xFF\xFE", std::nullopt},
    {"utf16 half a unit", "\xFF\xFE" "T", std::nullopt},
    {"longest name", std::string(kMaxProfileNameUnits, 'a'), std::u16string(kMaxProfileNameUnits, u'a')},
    {"name too long", std::string(kMaxProfileNameUnits + 1, 'a'), std::nullopt},
    {"padding past the part read", "Trading\r\n" + kPadding, u"Trading"},
    {"blanks past the part read", "Trading" + kPadding, u"Trading"},
    {"utf16 padding past the part read", Utf16LEWithMark(u"Trading\r\n") + kPadding, u"Trading"},
    {"utf16 without mark, zeros past the part read", Utf16LE(u"Trading") + std::string(kPadding.size(), '\0'),
     u"Trading"},
    {"first line longer than the part read", std::string(kLastProfileReadBytes + 1, 'a'), std::nullopt},
    {"parent folder", "..\\x", std::nullopt},
    {"drive path", "C:\\x", std::nullopt},
    {"slash", "a/b", std::nullopt},
    {"colon", "a:b", std::nullopt},
    {"dot", ".", std::nullopt},
    {"dot dot", "..", std::nullopt},
    {"three dots", "...", std::nullopt},
    {"trailing period", "Trading.", std::nullopt},
    {"inner period kept", ".Trading.old x", u".Trading.old x"},
    {"less than", "a<b", std::nullopt},
    {"greater than", "a>b", std::nullopt},
    {"quote", "a\"b", std::nullopt},
    {"bar", "a|b", std::nullopt},
    {"question mark", "a?b", std::nullopt},
    {"star", "a*b", std::nullopt},
    {"tab inside", "a\tb", std::nullopt},
    {"control inside", "a\x1F" "b", std::nullopt},
    {"NUL inside", std::string("ab\0c", 4), std::nullopt},
};

TEST(LastProfile, NameFromTheFileText) {
  for (const NameCase& c : kNameCases) {
    // EXPECT lets the remaining rows run after a mismatch, and the label tells which row failed.
    EXPECT_EQ(NameFromFile(c.bytes), c.name) << c.label;
  }
}

}  // namespace
}  // namespace installer
