#include "core/last_profile.h"

#include <gtest/gtest.h>

#include "core/text_encoding.h"

namespace installer {
namespace {

std::string Utf16LEWithMark(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

// lastprofile.ini's bytes as the installer reads them. The 8-bit rows hold only ASCII, which
// every code page and UTF-8 share, so each byte is one unit here.
std::optional<std::u16string> NameFromBytes(std::string_view bytes) {
  const std::optional<EncodedText> text = SplitByteOrderMark(bytes, kMaxLastProfileBytes);
  if (!text) return std::nullopt;
  if (text->encoding == TextEncoding::Utf16LE) return ProfileNameFromText(Utf16LEUnits(text->body));
  return ProfileNameFromText(std::u16string(text->body.begin(), text->body.end()));
}

const std::u16string kCyrillic = u"\x0422\x043E\x0440\x0433\x043E\x0432\x043B\x044F";

struct NameCase {
  const char* label;
  std::string bytes;
  std::optional<std::u16string> name;
};

const NameCase kNameCases[] = {
    {"utf16 with mark", Utf16LEWithMark(u"Trading\r\n"), u"Trading"},
    {"utf16 cyrillic", Utf16LEWithMark(kCyrillic), kCyrillic},
    {"utf8 with mark", "\xEF\xBB\xBFTrading\r\n", u"Trading"},
    {"8-bit", "Trading", u"Trading"},
    {"letter case kept", "tRADING", u"tRADING"},
    {"blanks trimmed", std::string("\t \0Trading \t\0\r\n", 15), u"Trading"},
    {"inner blanks kept", "My  Profile", u"My  Profile"},
    {"second line ignored", "Trading\r\nOther\r\n", u"Trading"},
    {"lone LF ends the line", "Trading\nOther", u"Trading"},
    {"lone CR ends the line", "Trading\rOther", u"Trading"},
    {"first line empty", "\r\nTrading", std::nullopt},
    {"blanks only", " \t\r\n", std::nullopt},
    {"empty", "", std::nullopt},
    {"mark only", "\xFF\xFE", std::nullopt},
    {"utf16 odd length", "\xFF\xFE" "T", std::nullopt},
    {"longest name", std::string(kMaxProfileNameUnits, 'a'), std::u16string(kMaxProfileNameUnits, u'a')},
    {"name too long", std::string(kMaxProfileNameUnits + 1, 'a'), std::nullopt},
    {"largest file", "Trading" + std::string(kMaxLastProfileBytes - 7, ' '), u"Trading"},
    {"file too large", "Trading" + std::string(kMaxLastProfileBytes - 6, ' '), std::nullopt},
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
    {"NUL inside", std::string("a\0b", 3), std::nullopt},
};

TEST(LastProfile, NameFromTheFileText) {
  for (const NameCase& c : kNameCases) {
    EXPECT_EQ(NameFromBytes(c.bytes), c.name) << c.label;
  }
}

}  // namespace
}  // namespace installer
