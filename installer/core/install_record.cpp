#include "install_record.h"

#include <optional>

#include "decimal_text.h"
#include "profile_text.h"

namespace installer {

namespace {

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
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
      if (static_cast<unsigned char>(c) < 32 || std::string_view("/:*?\"<>|").find(c) != std::string_view::npos) {
        return false;
      }
    }
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

std::optional<std::uint64_t> ParseSize(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::optional<std::string> ParseSha256(std::string_view text) {
  if (text.size() != 64) return std::nullopt;
  std::string hex;
  for (const char c : text) {
    if (!IsHexDigit(c)) return std::nullopt;
    hex += LowerAscii(c);
  }
  return hex;
}

struct Section {
  RecordedFile file;
  bool hasSize = false;
  bool hasSha256 = false;
};

bool Complete(const Section& section) { return section.hasSize && section.hasSha256; }

}  // namespace

std::string InstallRecordText(const InstallRecord& record) {
  Lines lines{kComment};
  for (const RecordedFile& file : record) {
    lines.push_back("");
    lines.push_back("[" + file.path + "]");
    lines.push_back("Size=" + DecimalText(file.size));
    lines.push_back("Sha256=" + file.sha256);
    if (!file.original.empty()) lines.push_back("Original=" + file.original);
  }
  return JoinLines(lines);
}

InstallRecord ParseInstallRecord(std::string_view text) {
  InstallRecord record;
  std::optional<Section> section;
  const auto close = [&record, &section] {
    if (!section) return true;
    if (!Complete(*section) || FindRecordedFile(record, section->file.path)) return false;
    record.push_back(section->file);
    return true;
  };
  for (const std::string& rawLine : SplitLines(text)) {
    const std::string_view line = TrimLine(rawLine);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' || !close()) return {};
      section.emplace();
      section->file.path = std::string(TrimLine(line.substr(1, line.size() - 2)));
      if (!IsPlainRelativePath(section->file.path)) return {};
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!section || equals == std::string_view::npos) return {};
    const std::string_view key = TrimLine(line.substr(0, equals));
    const std::string_view value = TrimLine(line.substr(equals + 1));
    if (EqualsIgnoringCase(key, "Size")) {
      const std::optional<std::uint64_t> size = ParseSize(value);
      if (!size || section->hasSize) return {};
      section->file.size = *size;
      section->hasSize = true;
    } else if (EqualsIgnoringCase(key, "Sha256")) {
      std::optional<std::string> sha256 = ParseSha256(value);
      if (!sha256 || section->hasSha256) return {};
      section->file.sha256 = std::move(*sha256);
      section->hasSha256 = true;
    } else if (EqualsIgnoringCase(key, "Original")) {
      if (!IsPlainRelativePath(value) || !section->file.original.empty()) return {};
      section->file.original = std::string(value);
    }
  }
  if (!close()) return {};
  return record;
}

RecordedFile* FindRecordedFile(InstallRecord& record, std::string_view path) {
  for (RecordedFile& file : record) {
    if (EqualsIgnoringCase(file.path, path)) return &file;
  }
  return nullptr;
}

void NotePlacedFile(InstallRecord& record, const RecordedFile& placed) {
  if (RecordedFile* earlier = FindRecordedFile(record, placed.path)) {
    earlier->size = placed.size;
    earlier->sha256 = placed.sha256;
  } else {
    record.push_back(placed);
  }
}

}  // namespace installer
