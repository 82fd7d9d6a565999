/*
 * Checks the text record of files placed in a terminal: writing it, reading it back and updating
 * it after another install. InstallRecordText and ParseInstallRecord are held to a round trip, and
 * the parser is then given edited, damaged and truncated text. It answers on two levels: a bad
 * section is left out and named while the state stays Read, whereas text that is not a whole
 * record turns the state to Unreadable even if good sections are still returned. NotePlacedFile
 * changes a record in place, and its test fixes which fields a reinstall may replace.
 */
#include "core/install_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace installer {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// RecordedFile. The brackets make an empty path visible in a failure.
void PrintTo(const RecordedFile& file, std::ostream* out) {
  *out << "[" << file.path << "] " << file.size << " " << file.sha256 << " " << file.original;
}

namespace {

const std::string kHashA(64, 'a');
const std::string kHashB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(InstallRecord, TextReadsBackAsTheRecord) {
  // The second size is the largest that 64 unsigned bits hold. Its entry has an original while the
  // first has none, so the Original line is seen both written and left out.
  const InstallRecord record{
      {"MQL4\\Experts\\Quorbin.ex4", 12, kHashA, ""},
      {"MQL4\\Libraries\\StdLib.ex4", 18446744073709551615u, kHashB, "Tessaline\\backup\\20261214-153000-2"}};
  const std::string text = InstallRecordText(record);
  EXPECT_EQ(text,
            "Files=2\r\n"
            "; Files that Tessaline placed in this terminal; its uninstallation removes them.\r\n"
            "\r\n"
            "[MQL4\\Experts\\Quorbin.ex4]\r\nSize=12\r\nSha256=" +
                kHashA +
                "\r\n"
                "\r\n"
                "[MQL4\\Libraries\\StdLib.ex4]\r\nSize=18446744073709551615\r\nSha256=" +
                kHashB +
                "\r\n"
                "Original=Tessaline\\backup\\20261214-153000-2\r\n");
  const ParsedInstallRecord parsed = ParseInstallRecord(text);
  EXPECT_EQ(parsed.state, RecordState::Read);
  EXPECT_EQ(parsed.files, record);
  EXPECT_TRUE(parsed.skippedSections.empty());
  // A record of no files is still a record: its text gives Read, while an empty string is
  // Unreadable.
  EXPECT_EQ(ParseInstallRecord(InstallRecordText({})).state, RecordState::Read);
  EXPECT_EQ(ParseInstallRecord(InstallRecordText({})).files, InstallRecord{});
}

// ASCII text as an editor saves it in UTF-16, with a byte-order mark.
std::string Utf16(std::string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : text) {
    // An ASCII character has a zero high byte, which comes first in big-endian order: S is 00 53
    // there, and 53 00 in little-endian.
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}

// What hands and editors do to a record: each row still reads as its one file.
TEST(InstallRecord, ReadsWhatHandsLeave) {
  const std::string section = "[MQL4\\Libraries\\StdLib.ex4]\r\nSize=7\r\nSha256=" + kHashB +
                              "\r\nOriginal=Tessaline\\backup\\20261214-153000\r\n";
  const RecordedFile file{"MQL4\\Libraries\\StdLib.ex4", 7, kHashB, "Tessaline\\backup\\20261214-153000"};
  // The variants carry the values of file and differ in form alone. Upper-case hex comes back in
  // lower case, names lose the blanks around them, and unknown keys are passed over, even ahead of
  // the first section.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a # note", "# kept by hand\r\n" + section + "# end\r\n"},
      {"a ; note inside the section", "[MQL4\\Libraries\\StdLib.ex4]\r\n; was 6\r\nSize=7\r\nSha256=" + kHashB +
                                          "\r\nOriginal=Tessaline\\backup\\20261214-153000\r\n"},
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" + section},
      {"UTF-16LE with its mark", Utf16(section, false)},
      {"UTF-16BE with its mark", Utf16(section, true)},
      {"UTF-16LE without a mark", Utf16(section, false).substr(2)},
      {"LF ends",
       "[MQL4\\Libraries\\StdLib.ex4]\nSize=7\nSha256=" + kHashB + "\nOriginal=Tessaline\\backup\\20261214-153000\n"},
      {"CR ends",
       "[MQL4\\Libraries\\StdLib.ex4]\rSize=7\rSha256=" + kHashB + "\rOriginal=Tessaline\\backup\\20261214-153000\r"},
      {"unknown keys, also before the first section", "Version=1.03\r\n" + section + "Installed_By=trader\r\n"},
      {"blank lines, blanks and tabs around names and values, keys in any case",
       "\r\n\r\n  [ MQL4\\Libraries\\StdLib.ex4 ] \t\r\n\r\n size = 7 \r\n SHA256 =\t" + std::string(kHashB) +
           "  \r\n ORIGINAL = Tessaline\\backup\\20261214-153000 \r\n\r\n"},
      {"blanks after the last line end", section + "  \t"},
      {"upper-case hex",
       "[MQL4\\Libraries\\StdLib.ex4]\r\nSize=7\r\nSha256=0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"
       "0123456789ABCDEF\r\nOriginal=Tessaline\\backup\\20261214-153000\r\n"},
  };
  for (const auto& c : cases) {
    const ParsedInstallRecord parsed = ParseInstallRecord(c.text);
    EXPECT_EQ(parsed.state, RecordState::Read) << c.name;
    EXPECT_EQ(parsed.files, InstallRecord{file}) << c.name;
    EXPECT_TRUE(parsed.skippedSections.empty()) << c.name;
  }
}

// The uninstallation deletes and overwrites what the record names: a section it cannot trust is
// left out and named, and the others still count.
TEST(InstallRecord, SkipsAndNamesASectionItCannotTrust) {
  const std::string sha = "\r\nSha256=" + kHashA + "\r\n";
  const std::string good = "[b.dll]\r\nSize=2\r\nSha256=" + kHashB + "\r\n";
  // A doubled section is dropped altogether, not settled in favour of one copy, and is named once
  // in its first spelling. Paths must be relative, with plain names between single backslashes: a
  // step up by .., a drive, a leading or doubled backslash and a slash are refused.
  // 18446744073709551616 is one more than 64 bits can hold.
  const struct {
    const char* name;
    std::string damaged;
    std::string skipped;
  } cases[] = {
      {"a section twice, in another letter case", "[a.dll]\r\nSize=1" + sha + "[A.DLL]\r\nSize=1" + sha, "a.dll"},
      {"a key twice", "[a.dll]\r\nSize=1\r\nSize=2" + sha, "a.dll"},
      {"no checksum", "[a.dll]\r\nSize=1\r\n", "a.dll"},
      {"no size", "[a.dll]" + sha, "a.dll"},
      {"a negative size", "[a.dll]\r\nSize=-1" + sha, "a.dll"},
      {"a size past 64 bits", "[a.dll]\r\nSize=18446744073709551616" + sha, "a.dll"},
      {"a checksum of 63 digits", "[a.dll]\r\nSize=1\r\nSha256=" + std::string(63, 'a') + "\r\n", "a.dll"},
      {"a checksum with a non-hex digit", "[a.dll]\r\nSize=1\r\nSha256=" + std::string(63, 'a') + "g\r\n", "a.dll"},
      {"a path leaving the terminal folder", "[MQL4\\..\\..\\a.dll]\r\nSize=1" + sha, "MQL4\\..\\..\\a.dll"},
      {"a path with a drive", "[C:\\a.dll]\r\nSize=1" + sha, "C:\\a.dll"},
      {"a path from the root", "[\\a.dll]\r\nSize=1" + sha, "\\a.dll"},
      {"a path with an empty name", "[MQL4\\\\a.dll]\r\nSize=1" + sha, "MQL4\\\\a.dll"},
      {"a path with a slash", "[MQL4/a.dll]\r\nSize=1" + sha, "MQL4/a.dll"},
      {"an empty path", "[]\r\nSize=1" + sha, ""},
      {"an original leaving the terminal folder", "[a.dll]\r\nSize=1" + sha + "Original=Tessaline\\..\\..\\x\r\n",
       "a.dll"},
  };
  for (const auto& c : cases) {
    // The damage is tried both after and before the good section, so that it can neither undo what
    // was read nor spoil what follows.
    for (const std::string& text : {good + c.damaged, c.damaged + good}) {
      const ParsedInstallRecord parsed = ParseInstallRecord(text);
      EXPECT_EQ(parsed.state, RecordState::Read) << c.name;
      EXPECT_EQ(parsed.files, (InstallRecord{{"b.dll", 2, kHashB, ""}})) << c.name;
      EXPECT_EQ(parsed.skippedSections, std::vector<std::string>{c.skipped}) << c.name;
    }
  }
}

// A skipped section's original may still be the trader's only copy.
TEST(InstallRecord, NamesTheOriginalsOfSkippedSections) {
  // Size=x spoils the first section, but its path and original are plain, so both are passed on.
  // The second section leaves the terminal folder in both fields and therefore appears in
  // skippedSections alone.
  const ParsedInstallRecord parsed = ParseInstallRecord(
      "[a.dll]\r\nSize=x\r\nOriginal=Tessaline\\backup\\20261214-153000\r\n"
      "[..\\b.dll]\r\nSize=1\r\nOriginal=..\\outside\r\n");
  EXPECT_EQ(parsed.skippedSections, (std::vector<std::string>{"a.dll", "..\\b.dll"}));
  EXPECT_EQ(parsed.skippedOriginals, std::vector<std::string>{"Tessaline\\backup\\20261214-153000"});
  // Only a plain path can name a file of the terminal.
  EXPECT_EQ(parsed.skippedPaths, std::vector<std::string>{"a.dll"});
}

// A record cut exactly at a line end reads as a whole record of fewer files; its count tells.
TEST(InstallRecord, ACountedRecordThatLostSectionsIsUnreadable) {
  const InstallRecord record{{"MQL4\\Experts\\Quorbin.ex4", 12, kHashA, ""},
                             {"MQL4\\Libraries\\StdLib.ex4", 7, kHashB, "Tessaline\\originals"}};
  const std::string text = InstallRecordText(record);
  const std::string extra = "[a.dll]\r\nSize=1\r\nSha256=" + kHashA + "\r\n";
  // The count is a lower bound. The first cut leaves one section of two and the second leaves
  // none, both too few; the section added by hand makes three against Files=2 and still reads.
  const struct {
    const char* name;
    std::string text;
    RecordState state;
  } cases[] = {
      {"whole", text, RecordState::Read},
      {"cut before its last section", text.substr(0, text.find("\r\n[MQL4\\Libraries") + 2), RecordState::Unreadable},
      {"cut after its count", text.substr(0, text.find("\r\n") + 2), RecordState::Unreadable},
      {"a section added by hand", text + extra, RecordState::Read},
      // Versions before the count wrote none.
      {"without a count", text.substr(text.find("\r\n") + 2), RecordState::Read},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInstallRecord(c.text).state, c.state) << c.name;
}

// Text that is no record at all; what sections it still holds are kept for a fresh record.
TEST(InstallRecord, TextThatIsNoRecordIsUnreadable) {
  const std::string section = "[a.dll]\r\nSize=1\r\nSha256=" + kHashA + "\r\n";
  // The number in files tells how many sections survive beside the Unreadable state. The original
  // cut to Tessaline\ba could pass for a path, so the missing last line end is what gives it away.
  // The NUL case passes its length, 9, because a string built from the literal alone would stop at
  // the NUL. Bytes that do not decode as UTF-16 yield no sections, even with a whole one in front.
  const struct {
    const char* name;
    std::string text;
    std::size_t files;
  } cases[] = {
      {"log lines appended", section + "2026-12-14 15:30:00 Copied \"Files\\a.dll\" to \"C:\\MT4\\a.dll\"\r\n", 1},
      {"a log line that holds =", section + "15:30:00 Note: size=1\r\n", 1},
      {"a line of garbage amid the sections", "[x.dll]\r\n\x01\x02garbage\r\n" + section, 1},
      {"cut short inside a header", section + "[MQL4\\Libr", 1},
      {"cut short inside a checksum", section + "[b.dll]\r\nSize=2\r\nSha256=0123", 1},
      {"cut short inside an original", section + "[b.dll]\r\nSize=2\r\nSha256=" + kHashB + "\r\nOriginal=Tessaline\\ba",
       1},
      {"a file of zeros, as a disk that filled leaves it", std::string(64, '\0'), 0},
      {"a NUL amid the text", section + std::string("Size\0=1\r\n", 9), 1},
      {"empty", "", 0},
      {"UTF-16 with an odd byte", Utf16(section, false) + "x", 0},
      {"UTF-16 with a lone surrogate", Utf16(section, false) + std::string("\x00\xD8", 2), 0},
  };
  for (const auto& c : cases) {
    const ParsedInstallRecord parsed = ParseInstallRecord(c.text);
    EXPECT_EQ(parsed.state, RecordState::Unreadable) << c.name;
    EXPECT_EQ(parsed.files.size(), c.files) << c.name;
  }
}

TEST(InstallRecord, ReinstallTakesTheNewChecksumAndKeepsTheFirstOriginal) {
  // A known path, matched case-blind, keeps its place, spelling and original and takes just size
  // and checksum: size 3 becomes 9 while Tessaline\backup\first stays. An empty original stays
  // empty too, although the new entry names one. An unknown path is appended with its original as
  // given.
  const struct {
    const char* name;
    RecordedFile placed;
    InstallRecord after;
  } cases[] = {
      {"the same path in another letter case",
       {"MQL4\\LIBRARIES\\stdlib.ex4", 9, kHashB, "Tessaline\\backup\\later"},
       {{"MQL4\\Libraries\\StdLib.ex4", 9, kHashB, "Tessaline\\backup\\first"},
        {"MQL4\\Experts\\Quorbin.ex4", 5, kHashA, ""}}},
      {"a file that had no original",
       {"MQL4\\Experts\\Quorbin.ex4", 6, kHashB, "Tessaline\\backup\\later"},
       {{"MQL4\\Libraries\\StdLib.ex4", 3, kHashA, "Tessaline\\backup\\first"},
        {"MQL4\\Experts\\Quorbin.ex4", 6, kHashB, ""}}},
      {"a new file",
       {"MQL4\\Libraries\\Quorbin.dll", 4, kHashB, "Tessaline\\backup\\later"},
       {{"MQL4\\Libraries\\StdLib.ex4", 3, kHashA, "Tessaline\\backup\\first"},
        {"MQL4\\Experts\\Quorbin.ex4", 5, kHashA, ""},
        {"MQL4\\Libraries\\Quorbin.dll", 4, kHashB, "Tessaline\\backup\\later"}}},
  };
  for (const auto& c : cases) {
    // Built anew for each case, because NotePlacedFile alters it.
    InstallRecord record{{"MQL4\\Libraries\\StdLib.ex4", 3, kHashA, "Tessaline\\backup\\first"},
                         {"MQL4\\Experts\\Quorbin.ex4", 5, kHashA, ""}};
    NotePlacedFile(record, c.placed);
    EXPECT_EQ(record, c.after) << c.name;
  }
}

}  // namespace
}  // namespace installer
