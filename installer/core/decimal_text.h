#pragma once
// Numbers as decimal text. std::to_chars formats in place: the C runtime's printf family, which
// std::to_string and snprintf call, adds some 24 KB to a static Windows program.

#include <charconv>
#include <string>

namespace installer {

// The number's digits, with leading zeros up to `width` digits.
inline std::string DecimalText(unsigned long long value, std::size_t width = 1) {
  char digits[24];
  const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, end.ptr);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

// The same as UTF-16 text (or the platform's wide text).
inline std::wstring WideDecimalText(unsigned long long value, std::size_t width = 1) {
  const std::string text = DecimalText(value, width);
  return std::wstring(text.begin(), text.end());
}

}  // namespace installer
