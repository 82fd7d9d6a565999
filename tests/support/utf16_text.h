#pragma once
// Text as terminals write origin.txt: UTF-16LE after a byte-order mark.

#include <string>
#include <string_view>

// The ASCII text's bytes in that form.
inline std::string Utf16LEWithMark(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

// Any UTF-16 text's bytes in that form.
inline std::string Utf16LEWithMark(std::wstring_view text) {
  std::string bytes = "\xFF\xFE";
  for (const wchar_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
  }
  return bytes;
}
