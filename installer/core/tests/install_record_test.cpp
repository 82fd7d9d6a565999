#include "core/install_record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace installer {

void PrintTo(const RecordedFile& file, std::ostream* out) {
  *out << "[" << file.path << "] " << file.size << " " << file.sha256 << " " << file.original;
}

namespace {

const std::string kHashA(64, 'a');
const std::string kHashB = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(InstallRecord, TextReadsBackAsTheRecord) {
  const InstallRecord record{
      {"MQL4\\Experts\\Quorbin.ex4", 12, kHashA, ""},
      {"MQL4\\Libraries\\StdLib.ex4", 18446744073709551615u, kHashB, "Tessaline\\backup\\20261214-153000-2"}};
  const std::string text = InstallRecordText(record);
  EXPECT_EQ(text,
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
  EXPECT_EQ(ParseInstallRecord(text), record);
  EXPECT_EQ(ParseInstallRecord(InstallRecordText({})), InstallRecord{});
}

TEST(InstallRecord, ParsesLeniently) {
  const struct {
    const char* name;
    std::string text;
    InstallRecord record;
  } cases[] = {
      {"keys case-blind, blanks around, upper-case hex, LF ends",
       "  [ experts\\Vantrel.ex4 ]  \n  size = 7 \n sha256 = " + std::string(64, 'A') +
           "\n ORIGINAL=Tessaline\\backup\\x\n",
       {{"experts\\Vantrel.ex4", 7, kHashA, "Tessaline\\backup\\x"}}},
      {"comments, blank lines and unknown keys",
       "; note\r\n\r\n[a.dll]\r\nWhen=today\r\nSize=0\r\nSha256=" + kHashB,
       {{"a.dll", 0, kHashB, ""}}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInstallRecord(c.text), c.record) << c.name;
}

// The uninstallation deletes and overwrites what the record names: a record it cannot trust is none.
TEST(InstallRecord, ReadsAsEmptyWhenAnythingIsWrong) {
  const std::string sha = "\r\nSha256=" + kHashA + "\r\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"text before the first section", "Size=1\r\n[a.dll]\r\nSize=1" + sha},
      {"a line without a key", "[a.dll]\r\nSize=1" + sha + "junk\r\n"},
      {"a header without its bracket", "[a.dll\r\nSize=1" + sha},
      {"a section twice, in another letter case", "[a.dll]\r\nSize=1" + sha + "[A.DLL]\r\nSize=1" + sha},
      {"a key twice", "[a.dll]\r\nSize=1\r\nSize=2" + sha},
      {"no checksum", "[a.dll]\r\nSize=1\r\n"},
      {"no size", "[a.dll]" + sha},
      {"a negative size", "[a.dll]\r\nSize=-1" + sha},
      {"a size past 64 bits", "[a.dll]\r\nSize=18446744073709551616" + sha},
      {"a checksum of 63 digits", "[a.dll]\r\nSize=1\r\nSha256=" + std::string(63, 'a') + "\r\n"},
      {"a checksum with a non-hex digit", "[a.dll]\r\nSize=1\r\nSha256=" + std::string(63, 'a') + "g\r\n"},
      {"a path above the terminal folder", "[..\\a.dll]\r\nSize=1" + sha},
      {"a path with a drive", "[C:\\a.dll]\r\nSize=1" + sha},
      {"a path from the root", "[\\a.dll]\r\nSize=1" + sha},
      {"a path with an empty name", "[MQL4\\\\a.dll]\r\nSize=1" + sha},
      {"a path with a slash", "[MQL4/a.dll]\r\nSize=1" + sha},
      {"an empty path", "[]\r\nSize=1" + sha},
      {"an original above the terminal folder", "[a.dll]\r\nSize=1" + sha + "Original=Tessaline\\..\\..\\x\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseInstallRecord(c.text), InstallRecord{}) << c.name;
}

TEST(InstallRecord, ReinstallTakesTheNewChecksumAndKeepsTheFirstOriginal) {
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
    InstallRecord record{{"MQL4\\Libraries\\StdLib.ex4", 3, kHashA, "Tessaline\\backup\\first"},
                         {"MQL4\\Experts\\Quorbin.ex4", 5, kHashA, ""}};
    NotePlacedFile(record, c.placed);
    EXPECT_EQ(record, c.after) << c.name;
  }
}

}  // namespace
}  // namespace installer
