/*
 * Writes the record of placed files as sectioned text and reads it back, tolerating damage.
 * Reading brings the bytes to one 8-bit form, gathers sections line by line while marking doubtful
 * ones, and only afterwards decides which become files and which are reported as skipped. The
 * record's state and its files are separate results: an unreadable record can still yield the
 * sections that came through whole. A path is accepted only if it stays below its folder.
 */
#include "install_record.h"

#include <cstdint>
#include <optional>

#include "decimal_text.h"
#include "profile_text.h"
#include "text_encoding.h"

namespace installer {

namespace {

// Begins with a semicolon so that the parser passes over it.
constexpr char kComment[] = "; Files that Tessaline placed in this terminal; its uninstallation removes them.";

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Relative, below its folder, one name per backslash: no drive, no "..", no wildcard.
bool IsPlainRelativePath(std::string_view path) {
  if (path.empty()) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find('\\', start);
    const std::string_view name =
        path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // An empty name means a leading, trailing or doubled backslash, so "\a", "a\" and "a\\b" all
    // fail here, as does "a\..\b".
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
      // The cast matters where char is signed: bytes from 0x80 up, as in accented names, would be
      // negative and fail as control characters. Refusing the colon rules out drives as well as
      // alternate data streams.
      if (static_cast<unsigned char>(c) < 32 || std::string_view("/:*?\"<>|").find(c) != std::string_view::npos) {
        return false;
      }
    }
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<std::uint64_t> ParseSize(std::string_view text) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits; longer texts are refused even
  // if they only have more leading zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, since an unsigned overflow would wrap unnoticed. At
    // 1844674407370955161 a digit of 5 still fits the limit exactly, while 6 lowers the limit to
    // 1844674407370955160 and is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Folds the digits to lower case, so that equal digests are equal as text however the record
// spelled them.
std::optional<std::string> ParseSha256(std::string_view text) {
  if (text.size() != 64) return std::nullopt;
  std::string hex;
  for (const char c : text) {
    if (!IsHexDigit(c)) return std::nullopt;
    hex += LowerAscii(c);
  }
  return hex;
}

std::optional<std::string> Utf8FromUtf16(std::u16string_view units) {
  std::string bytes;
  for (std::size_t at = 0; at < units.size(); ++at) {
    std::uint32_t code = units[at];
    if (code >= 0xD800 && code <= 0xDFFF) {
      // A high surrogate must be followed by a low one; a lone or reversed half fails the whole
      // text rather than being replaced, which would alter a path.
      if (code > 0xDBFF || at + 1 == units.size() || units[at + 1] < 0xDC00 || units[at + 1] > 0xDFFF)
        return std::nullopt;
      // Joins the pair and steps over its second unit: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (units[++at] - 0xDC00);
    }
    if (code < 0x80) {
      bytes += static_cast<char>(code);
    } else if (code < 0x800) {
      bytes += static_cast<char>(0xC0 | (code >> 6));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      bytes += static_cast<char>(0xE0 | (code >> 12));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (code >> 18));
      bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return bytes;
}

// The record's text as 8-bit or UTF-8 bytes without a mark; nothing when it cannot be decoded.
std::optional<std::string> RecordBody(std::string_view bytes) {
  const std::optional<EncodedText> text = SplitEncoding(bytes, bytes.size());
  if (!text) return std::nullopt;
  // Other encodings pass through byte for byte; only UTF-16 has to be converted before the parser
  // can search it for 8-bit characters.
  if (text->encoding != TextEncoding::Utf16LE && text->encoding != TextEncoding::Utf16BE)
    return std::string(text->body);
  const std::optional<std::u16string> units =
      DecodeText(*text, [](std::string_view) { return std::optional<std::u16string>(); });
  if (!units) return std::nullopt;
  return Utf8FromUtf16(*units);
}

// Keeps a damaged line that happens to hold an equals sign from passing as an unknown key, which
// would be ignored without making the record unreadable.
bool IsKeyName(std::string_view key) {
  if (key.empty()) return false;
  for (const char c : key) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letterOrDigit && c != '_' && c != '.' && c != '-') return false;
  }
  return true;
}

// A section while it is being read. The has flags tell a missing key from a zero or empty value
// and expose repeats; once untrusted is set, no later line clears it.
struct Section {
  std::string name;
  RecordedFile file;
  bool hasSize = false;
  bool hasSha256 = false;
  bool hasOriginal = false;
  bool untrusted = false;
};

// A repeated key spoils the section even when both values agree, because nothing tells which line
// belongs there. Unknown keys are ignored.
void TakeKey(Section& section, std::string_view key, std::string_view value) {
  if (EqualsIgnoringCase(key, "Size")) {
    const std::optional<std::uint64_t> size = ParseSize(value);
    section.untrusted |= !size || section.hasSize;
    if (size) section.file.size = *size;
    section.hasSize = true;
  } else if (EqualsIgnoringCase(key, "Sha256")) {
    std::optional<std::string> sha256 = ParseSha256(value);
    section.untrusted |= !sha256 || section.hasSha256;
    if (sha256) section.file.sha256 = std::move(*sha256);
    section.hasSha256 = true;
  } else if (EqualsIgnoringCase(key, "Original")) {
    section.untrusted |= !IsPlainRelativePath(value) || section.hasOriginal;
    // The first value is kept even if it is not a plain path; the section is then untrusted, and
    // the path is tested again before it is reported.
    if (!section.hasOriginal) section.file.original = std::string(value);
    section.hasOriginal = true;
  }
}

void AddOnce(std::vector<std::string>& names, const std::string& name) {
  for (const std::string& earlier : names) {
    if (EqualsIgnoringCase(earlier, name)) return;
  }
  names.push_back(name);
}

}  // namespace

std::string InstallRecordText(const InstallRecord& record) {
  // The count lets the parser notice a record that lost whole sections at a line end, where no
  // broken line would show it.
  Lines lines{"Files=" + DecimalText(record.size()), kComment};
  for (const RecordedFile& file : record) {
    lines.push_back("");
    lines.push_back("[" + file.path + "]");
    lines.push_back("Size=" + DecimalText(file.size));
    lines.push_back("Sha256=" + file.sha256);
    // Left out when empty, because the parser takes an "Original=" without a path as damage and
    // would skip the section.
    if (!file.original.empty()) lines.push_back("Original=" + file.original);
  }
  return JoinLines(lines);
}

ParsedInstallRecord ParseInstallRecord(std::string_view bytes) {
  ParsedInstallRecord parsed;
  parsed.state = RecordState::Read;
  const std::optional<std::string> body = RecordBody(bytes);
  if (!body) {
    parsed.state = RecordState::Unreadable;
    return parsed;
  }
  // Records end with a line end: text that stops inside a line was cut short.
  const std::size_t lastEnd = body->find_last_of("\r\n");
  // Without any line end the whole text counts as the unfinished line. Blanks after the last line
  // end do not count as a cut, and an empty text is read as a record without files.
  const bool cutShort =
      !TrimLine(std::string_view(*body).substr(lastEnd == std::string::npos ? 0 : lastEnd + 1)).empty();
  std::vector<Section> sections;
  bool lastLineInSection = false;  // the last line that is not blank belongs to the last section
  std::optional<std::uint64_t> sectionCount;
  for (const std::string& rawLine : SplitLines(*body)) {
    const std::string_view line = TrimLine(rawLine);
    const std::size_t equals = line.find('=');
    if (rawLine.find('\0') != std::string::npos) {
      // Zeros are what a disk that filled leaves, never text.
      parsed.state = RecordState::Unreadable;
      lastLineInSection = false;
      continue;
    }
    if (line.empty()) continue;
    // Only a section header or a key inside a section sets this again, so a comment or damaged
    // line cut off at the end does not discredit the section before it.
    lastLineInSection = false;
    if (line.front() == ';' || line.front() == '#') continue;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      Section& section = sections.emplace_back();
      section.name = std::string(TrimLine(line.substr(1, line.size() - 2)));
      section.file.path = section.name;
      section.untrusted = !IsPlainRelativePath(section.name);
      lastLineInSection = true;
    } else if (equals != std::string_view::npos && IsKeyName(TrimLine(line.substr(0, equals)))) {
      // Keys before the first section belong to the record as a whole.
      const std::string_view key = TrimLine(line.substr(0, equals));
      // A count that cannot be parsed leaves this empty, and the comparison after the loop is then
      // skipped.
      if (sections.empty() && EqualsIgnoringCase(key, "Files")) sectionCount = ParseSize(TrimLine(line.substr(equals + 1)));
      if (!sections.empty()) {
        TakeKey(sections.back(), TrimLine(line.substr(0, equals)), TrimLine(line.substr(equals + 1)));
        lastLineInSection = true;
      }
    } else {
      // Unreadable, yet the sections around the damage are still worth keeping.
      parsed.state = RecordState::Unreadable;
    }
  }
  // More sections than counted are a hand's additions; fewer, a record cut short at a line end.
  if (sectionCount && sections.size() < *sectionCount) parsed.state = RecordState::Unreadable;
  if (cutShort) {
    parsed.state = RecordState::Unreadable;
    // The last value may have lost characters and still parse, as "Size=1234" cut to "Size=12"
    // does. The flag is set only once a section exists, so back() is valid.
    if (lastLineInSection) sections.back().untrusted = true;
  }
  for (const Section& section : sections) {
    std::size_t sameName = 0;
    // The section also counts itself, so 1 means the name is unique. With "[a.ex4]" and "[A.EX4]"
    // both count 2 and neither is used, as they may disagree about the same file.
    for (const Section& other : sections) sameName += EqualsIgnoringCase(other.name, section.name) ? 1 : 0;
    if (!section.untrusted && sameName == 1 && section.hasSize && section.hasSha256) {
      parsed.files.push_back(section.file);
      continue;
    }
    AddOnce(parsed.skippedSections, section.name);
    // The section's name is reported in any case, but it goes into the list of paths only when it
    // is a plain relative one.
    if (IsPlainRelativePath(section.name)) AddOnce(parsed.skippedPaths, section.name);
    if (IsPlainRelativePath(section.file.original)) AddOnce(parsed.skippedOriginals, section.file.original);
  }
  return parsed;
}

// The pointer leads into the record itself, so adding or removing entries can invalidate it.
RecordedFile* FindRecordedFile(InstallRecord& record, std::string_view path) {
  for (RecordedFile& file : record) {
    if (EqualsIgnoringCase(file.path, path)) return &file;
  }
  return nullptr;
}

// A file placed again keeps its entry's path and original; only size and digest change, so the
// original noted first is not lost to a later installation.
void NotePlacedFile(InstallRecord& record, const RecordedFile& placed) {
  if (RecordedFile* earlier = FindRecordedFile(record, placed.path)) {
    earlier->size = placed.size;
    earlier->sha256 = placed.sha256;
  } else {
    record.push_back(placed);
  }
}

}  // namespace installer
