/*
 * Turns profile bytes into lines and back, and trims and compares text by ASCII rules. SplitLines
 * drops the line ends and JoinLines writes CR LF after each line, so the round trip gives back the
 * same bytes only if every line ended in CR LF before.
 */
#include "profile_text.h"

#include <algorithm>

namespace installer {

namespace {

char LowerAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Without the cast, bytes from 128 up would be negative where char is signed and would be trimmed
// as blanks.
bool IsTrimmed(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

Lines SplitLines(std::string_view bytes) {
  Lines lines;
  // One allocation for the list: profiles run to thousands of short lines.
  lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) +
                static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r')) + 1);
  // start is where the current line begins, i the byte looked at: "a\n\rb" gives "a", "" and "b".
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.emplace_back(bytes.substr(start, i - start));
    ++i;
    // CR LF is one line end; LF CR is two.
    if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    start = i;
  }
  if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
  return lines;
}

std::string JoinLines(const Lines& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && IsTrimmed(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsTrimmed(line.back())) line.remove_suffix(1);
  return line;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes go first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAsciiLetter(x) == LowerAsciiLetter(y);
         });
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view needle) {
  const auto hit = std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                               [](char x, char y) { return LowerAsciiLetter(x) == LowerAsciiLetter(y); });
  // An empty needle in an empty text hits at begin, which is also end; that is position 0, not a
  // miss.
  if (hit == text.end() && !needle.empty()) return std::string_view::npos;
  return static_cast<std::size_t>(hit - text.begin());
}

}  // namespace installer
